#include <gmock/gmock.h>

#include "engine/widgets/layout.h"
#include "support/battles.h"
#include "support/stage.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_alter.h"

namespace morvask::test {
namespace {

using testing::HasSubstr;

/// The test driver itself: a finger fails where a player's would not reach, and a wait says what it waited for.
class DriverTest : public StageTest {
protected:
    DriverTest() {
        button->setPosition({320, 480});
        button->onClick(this, [this] { ++clicks; });
    }

    /// The message of what `gesture` throws, empty when it throws nothing.
    static std::string failureOf(const std::function<void()>& gesture) {
        try {
            gesture();
        } catch (const std::exception& failure) {
            return failure.what();
        }
        return "";
    }

    Handle<Button> button = scene().add<Button>("Go", ButtonType::Blue);
    int clicks = 0;
};

TEST_F(DriverTest, AFingerFailsWhereItCannotReachTheButtonAndSaysWhy) {
    /// Each puts the button "Go" on the screen in its own way.
    const struct {
        const char* situation;
        std::function<Handle<Button>(Node& scene)> putButton;
        std::vector<std::string> said;
    } cases[] = {
        {"within reach", [](Node& scene) { return scene.add<Button>("Go", ButtonType::Blue); }, {}},
        {"covered",
         [](Node& scene) {
             const auto button = scene.add<Button>("Go", ButtonType::Blue);
             const auto veil = scene.add<Layout>(visibleSize());
             veil->setName("veil");
             veil->setTouchEnabled(true);
             return button;
         },
         {"cannot reach Button: it is covered by \"veil\" (Layout) at (320, 480)"}},
        {"under a pop-up",
         [](Node& scene) {
             const auto button = scene.add<Button>("Go", ButtonType::Blue);
             MUIAlter::show({.info = "Sure?", .flag = AlterButtons::CancelAndConfirm});
             return button;
         },
         {"cannot reach Button: it is covered by", "in MUIAlter at (320, 480)"}},
        {"hidden",
         [](Node& scene) {
             const auto button = scene.add<Button>("Go", ButtonType::Blue);
             button->setVisible(false);
             return button;
         },
         {"is hidden"}},
        {"in a hidden panel",
         [](Node& scene) {
             const auto panel = scene.add<Layout>(visibleSize());
             panel->setName("panel");
             panel->setVisible(false);
             return panel->add<Button>("Go", ButtonType::Blue);
         },
         {"is inside \"panel\" (Layout), which is hidden"}},
        {"off screen",
         [](Node& scene) {
             const auto button = scene.add<Button>("Go", ButtonType::Blue);
             button->setPosition({320, -200});
             return button;
         },
         {"lies off screen, at (320, -200)"}},
        {"clipped",
         [](Node& scene) {
             const auto window = scene.add<Layout>(Size{100, 100});
             window->setName("window");
             window->setClippingEnabled(true);
             return window->add<Button>("Go", ButtonType::Blue);
         },
         {"lies outside what \"window\" (Layout) shows"}},
    };
    for (const auto& [situation, putButton, said] : cases) {
        SCOPED_TRACE(situation);
        startStage();
        int clicks = 0;
        const Handle<Button> shown = putButton(scene());
        if (shown->getPosition() == Vec2{}) shown->setPosition({320, 480});
        shown->onClick(this, [&clicks] { ++clicks; });
        stepFrame();

        const std::string failure = failureOf([&] { tap(shown); });
        for (const std::string& words : said) EXPECT_THAT(failure, HasSubstr(words));
        EXPECT_EQ(failure.empty(), said.empty()) << failure;
        EXPECT_EQ(clicks, said.empty() ? 1 : 0);
        if (shown->isVisible()) {
            EXPECT_EQ(textOf(shown), "Go") << "reading a covered node needs no finger";
        }
    }
}

TEST_F(DriverTest, AButtonThatTakesNoTouchMayBeTappedInVain) {
    button->setEnabled(false);
    tap("Go");
    EXPECT_EQ(clicks, 0);
}

TEST_F(DriverTest, AWaitThatNeverEndsSaysWhatItWaitedForAndWhere) {
    const std::string failure = failureOf([&] { runUntil("the sky to fall", [] { return false; }); });
    EXPECT_THAT(failure, HasSubstr("driver_test.cpp:"));
    EXPECT_THAT(failure, HasSubstr("the sky to fall did not come in 7200 frames"));
}

TEST_F(DriverTest, ABattleThatNeverEndsFailsAfterTheLongestABattleTakes) {
    const Millis start = clock.now();
    const std::string failure = failureOf([&] { playUntilOver(*this, *this, [] { return false; }); });
    EXPECT_THAT(failure, HasSubstr("the battle has not ended after 600 s; still running: no window"));
    EXPECT_NEAR(clock.now() - start, kLongestBattleSeconds * 1000, 100);
}

}  // namespace
}  // namespace morvask::test
