/*
 * Checks the test helpers themselves: gestures that throw where a finger cannot reach, waits that
 * give up with a message, and look checks that complain about a badly laid out screen. Two tables
 * hold the cases, each row putting up a small scene and naming pieces of the message it must
 * bring, or none where the helper has to stay quiet. Thrown failures become text through
 * failureOf, while the look checks report through GoogleTest and are intercepted, so that an
 * expected complaint does not fail the test that provokes it.
 */
#include <gmock/gmock.h>
#include <gtest/gtest-spi.h>

#include "engine/nodes/bitmap_label.h"
#include "engine/nodes/label.h"
#include "engine/nodes/scale9_sprite.h"
#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/image_view.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/scroll_view.h"
#include "support/battles.h"
#include "support/stage.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_alter.h"
#include "ui/tabs/switch_button_container.h"
#include "ui/text/css_styles.h"
#include "ui/text/xml_label.h"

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
        // Catches what derives from std::exception; anything else passes through and fails the
        // test. Callers take an empty text as success.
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
        // Pieces that the failure must contain, all of them. An empty list turns the case round:
        // the tap must succeed and click once.
        std::vector<std::string> said;
    } cases[] = {
        {"within reach", [](Node& scene) { return scene.add<Button>("Go", ButtonType::Blue); }, {}},
        {"covered",
         [](Node& scene) {
             const auto button = scene.add<Button>("Go", ButtonType::Blue);
             // Added after the button and as large as the screen, the veil lies on top, and being
             // touchable it takes the finger.
             const auto veil = scene.add<Layout>(visibleSize());
             veil->setName("veil");
             veil->setTouchEnabled(true);
             return button;
         },
         {"cannot reach Button: it is covered by \"veil\" (Layout) at (320, 480)"}},
        {"under a pop-up",
         [](Node& scene) {
             const auto button = scene.add<Button>("Go", ButtonType::Blue);
             // The message names the covering node inside the pop-up, so the case looks for the
             // words before and after that name.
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
             // The button itself stays visible; the driver has to look up through its parents to
             // find what hides it.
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
             // The panel shows only its own 100 by 100 in the corner, and the loop below puts the
             // button at (320, 480), far outside it.
             const auto window = scene.add<Layout>(Size{100, 100});
             window->setName("window");
             window->setClippingEnabled(true);
             return window->add<Button>("Go", ButtonType::Blue);
         },
         {"lies outside what \"window\" (Layout) shows"}},
    };
    for (const auto& [situation, putButton, said] : cases) {
        SCOPED_TRACE(situation);
        // A fresh stage for each case, so that a veil or pop-up of the one before does not lie
        // over the next button.
        startStage();
        int clicks = 0;
        const Handle<Button> shown = putButton(scene());
        // A case that sets no position gets the middle of the screen, which is the point that the
        // messages quote. The off-screen case has set its own and keeps it.
        if (shown->getPosition() == Vec2{}) shown->setPosition({320, 480});
        shown->onClick(this, [&clicks] { ++clicks; });
        stepFrame();

        const std::string failure = failureOf([&] { tap(shown); });
        for (const std::string& words : said) EXPECT_THAT(failure, HasSubstr(words));
        // Checked both ways: a case that expects words must fail, and one that expects none must
        // not. The text is printed when the two disagree.
        EXPECT_EQ(failure.empty(), said.empty()) << failure;
        // A finger that fails must not have clicked on the way either.
        EXPECT_EQ(clicks, said.empty() ? 1 : 0);
        if (shown->isVisible()) {
            EXPECT_EQ(textOf(shown), "Go") << "reading a covered node needs no finger";
        }
    }
}

TEST_F(DriverTest, AButtonThatTakesNoTouchMayBeTappedInVain) {
    button->setEnabled(false);
    // A disabled button is still within reach, so the tap throws nothing, unlike one on a covered
    // or hidden button; it just has no effect.
    tap("Go");
    EXPECT_EQ(clicks, 0);
}

TEST_F(DriverTest, AWaitThatNeverEndsSaysWhatItWaitedForAndWhere) {
    // The condition never holds, so the wait runs to its limit of frames. The message has to name
    // this file, where the wait was called, as that is what leads a reader to the stuck test.
    const std::string failure = failureOf([&] { runUntil("the sky to fall", [] { return false; }); });
    EXPECT_THAT(failure, HasSubstr("driver_test.cpp:"));
    EXPECT_THAT(failure, HasSubstr("the sky to fall did not come in 7200 frames"));
}

TEST_F(DriverTest, ABattleThatNeverEndsFailsAfterTheLongestABattleTakes) {
    // Time is read from the stage's clock in milliseconds, to be compared with a limit in seconds:
    // 600 s are 600,000 ms, give or take 100 for the frames around the end.
    const Millis start = clock.now();
    // The fixture is passed twice, as it fills both of the roles that the call asks for. With
    // nothing open on the stage, the message ends in "no window".
    const std::string failure = failureOf([&] { playUntilOver(*this, *this, [] { return false; }); });
    EXPECT_THAT(failure, HasSubstr("the battle has not ended after 600 s; still running: no window"));
    EXPECT_NEAR(clock.now() - start, kLongestBattleSeconds * 1000, 100);
}

TEST_F(DriverTest, TheLookChecksFindTextsCutOffOrOnEachOtherButNotWhereTheyAreMeant) {
    // Places a text by its centre, which the cases count on when they put one right on an edge.
    const auto plain = [](Node& parent, const char* text, Vec2 at) {
        const auto label = parent.add<Label>(text, 24);
        label->setPosition(at);
        return label;
    };
    // Two tabs over the screen, and a key on their page that far under the strip's top.
    const auto pageKeyAt = [](Node& scene, double belowTop) {
        const auto strip = scene.add<SwitchButtonContainer>(0);
        strip->setContentSize(visibleSize());
        strip->initButtons({{"Alliances", {}}, {"Dismiss", {}}});
        const auto key = strip->viewLayer()->add<Button>("Search", ButtonType::Blue);
        REL::toParent(H::Right, V::Top, key, 12, belowTop);
    };
    // A list's row: a time centred in its column of that width, and a key of that width centred at keyX.
    const auto rowWithKey = [](Node& scene, double timeX, double columnWidth, double keyX, double keyWidth) {
        const auto row = scene.add<Layout>(Size{600, 72});
        row->setPosition({20, 400});
        const auto time =
            row->add<XMLLabel>("11小时前", CssStyles::default22, Size{columnWidth, 72}, H::Center, V::Middle);
        time->setIsSingleLine(true);
        // The label is placed by its left edge, so half the column is taken off to centre it on
        // timeX. With 435 and 90 the column runs from 390 to 480, where a key of 96 centred at 528
        // begins; the text inside ends 2 px short of it, and the check complains. With 430 and 90
        // the column ends at 475 and a key of 84 at 532 begins at 490, which is blank enough.
        time->setPosition({timeX - columnWidth / 2, 0});
        const auto key = row->add<Button>("View", "bigButton_blue_normal.png", "bigButton_general_down.png");
        key->setName("view");
        key->setCapInsets(Stretch::Nine);
        key->setContentSize({keyWidth, 52});
        key->setPosition({keyX, 36});
    };
    const struct {
        const char* situation;
        std::function<void(Node& scene)> show;
        // Pieces of the complaint, as positions and sizes may stand between them; none means that
        // the look must pass.
        std::vector<std::string> said;
    } cases[] = {
        {"in its panel",
         [&](Node& scene) {
             const auto panel = scene.add<Layout>(Size{300, 100});
             panel->setClippingEnabled(true);
             plain(*panel, "Hangar", {150, 50});
         },
         {}},
        {"half out of a clipping panel",
         [&](Node& scene) {
             const auto panel = scene.add<Layout>(Size{300, 100});
             panel->setName("panel");
             panel->setClippingEnabled(true);
             // Centred on the panel's right edge, so half of the word shows.
             plain(*panel, "Hangar", {300, 50});
         },
         {"the text \"Hangar\"", "is cut off by \"panel\" (Layout)"}},
        {"hidden whole by a clipping panel",
         [&](Node& scene) {
             const auto panel = scene.add<Layout>(Size{300, 100});
             panel->setClippingEnabled(true);
             // Wholly outside the panel's 300, so no part of the word shows and there is nothing
             // cut off to complain about.
             plain(*panel, "Hangar", {500, 50});
         },
         {}},
        {"past the screen's edge",
         [&](Node& scene) {
             plain(scene, "Hangar", {640, 480});
         },
         {"the text \"Hangar\"", "runs past the screen's edge"}},
        {"a row half scrolled out of its list",
         [&](Node& scene) {
             const auto list = scene.add<ScrollView>(Size{300, 100});
             list->setInnerContainerSize({300, 400});
             plain(*list, "Hangar", {150, 250});
             // Heights count up from the bottom of the 400 of content, and the list opens at its
             // top, showing 300 to 400. The jump moves the view to 150 to 250, so its upper edge
             // halves the row at 250. That is accepted, as a scrolled list may stop anywhere.
             list->jumpTo({0, -150});
         },
         {}},
        {"a row half shown by a list as it opened",
         [&](Node& scene) {
             const auto list = scene.add<ScrollView>(Size{300, 100});
             list->setName("list");
             list->setInnerContainerSize({300, 400});
             // The same cut without a scroll: the list opens on 300 to 400, and its lower edge
             // runs through the row at 300.
             plain(*list, "Hangar", {150, 300});
         },
         {"the text \"Hangar\"", "is cut off by \"list\" (ScrollView)"}},
        {"the last of like rows half shown by a list as it opened",
         [&](Node& scene) {
             const auto list = scene.add<ScrollView>(Size{300, 100});
             list->setInnerContainerSize({300, 400});
             // This row shows whole, and the one below it with the same text is halved. The halved
             // row is then accepted, where alone it was not.
             plain(*list, "Hangar", {150, 360});
             plain(*list, "Hangar", {150, 300});
         },
         {}},
        {"a row half shown by a list too short to scroll",
         [&](Node& scene) {
             const auto list = scene.add<ScrollView>(Size{300, 100});
             list->setName("list");
             // No inner size is set, so the content is no higher than the list and the player
             // could not scroll the rest into view.
             plain(*list, "Hangar", {150, 100});
         },
         {"is cut off by \"list\" (ScrollView)"}},
        {"a row wider than its list",
         [&](Node& scene) {
             const auto list = scene.add<ScrollView>(Size{300, 100});
             list->setName("list");
             list->setInnerContainerSize({300, 400});
             // At 350 the row lies well inside the opening view from top to bottom, so only its
             // width can be cut, and scrolling up or down would not bring that into view.
             plain(*list, "Hangar Hangar Hangar Hangar Hangar", {150, 350});
         },
         {"is cut off by \"list\" (ScrollView)"}},
        {"higher than its box",
         [&](Node& scene) {
             const auto label = plain(scene, "Hangar", {320, 480});
             label->setDimensions({300, 60});
             // Three lines at size 24 need at least 72, more than the 60 of the box.
             label->setString("Hangar\nHangar\nHangar");
         },
         {"Hangar\nHangar\nHangar"}},
        {"two texts on each other",
         [&](Node& scene) {
             const auto window = scene.add<Layout>(visibleSize());
             plain(*window, "Hangar", {320, 480});
             plain(*window, "Warehouse", {340, 485});
         },
         {"the texts \"Hangar\" and \"Warehouse\" lie on each other"}},
        {"a count meant to lie on its name",
         [&](Node& scene) {
             const auto window = scene.add<Layout>(visibleSize());
             plain(*window, "Hangar", {320, 480});
             // The same offset as in the case before, 20 across and 5 up; the mark on the count
             // alone is what lets it pass.
             plain(*window, "12", {340, 485})->setMeantToOverlap(true);
         },
         {}},
        {"a panel meant to lie on the window, its caption on the window's",
         [&](Node& scene) {
             const auto window = scene.add<Layout>(visibleSize());
             plain(*window, "Hangar", {320, 480});
             const auto panel = window->add<Layout>(Size{300, 200});
             panel->setMeantToOverlap(true);
             panel->setPosition({190, 380});
             // With the panel at (190, 380) this lands at (340, 485), just where "Warehouse"
             // clashed with "Hangar" above. The panel's mark covers its caption too.
             plain(*panel, "Warehouse", {150, 105});
         },
         {}},
        {"two texts on each other within a panel meant to lie on the window",
         [&](Node& scene) {
             const auto window = scene.add<Layout>(visibleSize());
             const auto panel = window->add<Layout>(Size{300, 200});
             panel->setMeantToOverlap(true);
             panel->setPosition({170, 380});
             plain(*panel, "Warehouse", {150, 100});
             // The panel's mark excuses it against the window, not its own parts against each
             // other: these two lie 10 across and 5 up from one another.
             plain(*panel, "Laboratory", {160, 105});
         },
         {"the texts \"Warehouse\" and \"Laboratory\" lie on each other"}},
        {"a key on a text within a panel meant to lie on the window",
         [&](Node& scene) {
             const auto window = scene.add<Layout>(visibleSize());
             const auto panel = window->add<Layout>(Size{300, 200});
             panel->setMeantToOverlap(true);
             panel->setPosition({170, 380});
             plain(*panel, "Bottle caps held: 3", {150, 100});
             // The same rule for a button on a text: both belong to the marked panel, so the clash
             // still counts.
             panel->add<Button>("Draw", ButtonType::Green)->setPosition({150, 100});
         },
         {"lies on the text \"Bottle caps held: 3\""}},
        {"a caption across a chest",
         [&](Node& scene) {
             const auto window = scene.add<Layout>(visibleSize());
             const auto chest = window->add<ImageView>("diamond.png");
             chest->setName("chest");
             chest->setPosition({320, 480});
             // The caption is wider than the picture and crosses it. A single "3" on the same
             // picture, in the last case, passes.
             plain(*window, "Bottle caps held: 3", {320, 480});
         },
         {"the text \"Bottle caps held: 3\" lies across the picture \"diamond.png\""}},
        {"two names on plates that lie on each other",
         [&](Node& scene) {
             const auto map = scene.add<Layout>(visibleSize());
             for (const auto& [name, x] : {std::pair{"Pilot10211", 250.0}, std::pair{"SwiftHawk", 340.0}}) {
                 const auto plate = map->add<Scale9Sprite>("nameBack2.png");
                 plate->setContentSize({150, plate->getHeight()});
                 // Each plate is 150 wide: at 250 it covers 175 to 325, at 340 it covers 265 to
                 // 415, so they share 60. In the next case the second stands at 400 and begins at
                 // 325, where the first ends, and that passes.
                 plate->setPosition({x, 480});
                 plain(*map, name, {x, 480})->setScale(0.6);
             }
         },
         {"the plates of \"Pilot10211\" and \"SwiftHawk\" lie on each other"}},
        {"two names on plates side by side",
         [&](Node& scene) {
             const auto map = scene.add<Layout>(visibleSize());
             for (const auto& [name, x] : {std::pair{"Pilot10211", 250.0}, std::pair{"SwiftHawk", 400.0}}) {
                 const auto plate = map->add<Scale9Sprite>("nameBack2.png");
                 plate->setContentSize({150, plate->getHeight()});
                 plate->setPosition({x, 480});
                 plain(*map, name, {x, 480})->setScale(0.6);
             }
         },
         {}},
        {"a neighbour's aircraft over the end of a name plate",
         [&](Node& scene) {
             const auto board = scene.add<Layout>(visibleSize());
             const auto position = board->add<Layout>(visibleSize());
             const auto plate = position->add<Scale9Sprite>("nameBack2.png");
             plate->setContentSize({150, plate->getHeight()});
             plate->setPosition({250, 480});
             plain(*position, "Thunder V", {230, 480})->setScale(0.6);
             const auto aircraft = board->add<Layout>(visibleSize())->add<Scale9Sprite>("nameBack2.png");
             aircraft->setContentSize({80, 60});
             // The aircraft covers 280 to 360 and so the last 45 of the plate, which ends at 325.
             // It belongs to another position's layout, as a neighbour's would.
             aircraft->setPosition({320, 490});
         },
         {"lies over the plate of \"Thunder V\""}},
        {"a badge within a name plate",
         [&](Node& scene) {
             const auto board = scene.add<Layout>(visibleSize());
             const auto plate = board->add<Scale9Sprite>("nameBack2.png");
             plate->setContentSize({150, plate->getHeight()});
             plate->setPosition({250, 480});
             plain(*board, "Thunder V", {230, 480})->setScale(0.6);
             const auto badge = board->add<Scale9Sprite>("nameBack2.png");
             // From 293 to 317 and 3 px clear above and below, the badge lies wholly within the
             // plate, so it reads as a part of it.
             badge->setContentSize({24, plate->getHeight() - 6});
             badge->setPosition({305, 480});
         },
         {}},
        {"a picture past the screen's edge",
         [&](Node& scene) {
             // Centred 5 px from the edge at 640, so nearly half of the picture is off the screen.
             scene.add<Sprite>("removeAircraft.png")->setPosition({635, 480});
         },
         {"the picture", "px past the screen's edge"}},
        {"a button past the screen's edge",
         [&](Node& scene) {
             scene.add<Button>("Go", ButtonType::Blue)->setPosition({20, 480});
         },
         {"Button", "px past the screen's edge"}},
        {"a backdrop wider than the screen",
         [&](Node& scene) {
             const auto back = scene.add<Scale9Sprite>("nameBack2.png");
             // Centred, it runs from -30 to 670. Reaching past both sides is accepted, where the
             // picture and button above pass one edge only.
             back->setContentSize({700, 100});
             back->setPosition({320, 480});
         },
         {}},
        {"a page's key across the line under the tabs",
         [&](Node& scene) { pageKeyAt(scene, 40); },
         {"Button", "over the line under the tabs"}},
        {"a page's key under the tabs",
         [&](Node& scene) { pageKeyAt(scene, SwitchButtonContainer::kPageTop + 6); },
         {}},
        {"an aircraft in a chat line",
         [&](Node& scene) {
             plain(scene, "Go \U0001F6E9", {320, 480});
         },
         {"cannot draw: U+1F6E9"}},
        {"Chinese in a font of digits",
         [&](Node& scene) {
             scene.add<BitmapLabel>("res/images/fight/fightAdd.fnt", "+5级")->setPosition({320, 480});
         },
         {"\"+5级\"", "cannot draw: U+7EA7"}},
        {"Chinese in the typeface",
         [&](Node& scene) {
             plain(scene, "机库 Lv.5", {320, 480});
         },
         {}},
        {"a time that runs up against its row's key",
         [&](Node& scene) { rowWithKey(scene, 435, 90, 528, 96); },
         {"the text \"11小时前\"", "runs up against \"view\" (Button)", "2 px from it"}},
        {"a time with a blank before its row's key", [&](Node& scene) { rowWithKey(scene, 430, 90, 532, 84); }, {}},
        {"a price set just above its key",
         [&](Node& scene) {
             const auto key = scene.add<Button>("Buy", ButtonType::Blue);
             key->setPosition({320, 480});
             const Rect box = key->getWorldBox();
             // Only 12 above the key's top, so the text nearly touches it. The blank asked for
             // between a text and a key beside it is not asked for here.
             plain(scene, "1200", {box.centre().x, box.top() + 12});
         },
         {}},
        {"a count on its picture",
         [&](Node& scene) {
             const auto window = scene.add<Layout>(visibleSize());
             const auto chest = window->add<ImageView>("diamond.png");
             chest->setName("chest");
             chest->setPosition({320, 480});
             plain(*window, "3", {320, 480});
         },
         {}},
    };
    for (const auto& [situation, show, said] : cases) {
        SCOPED_TRACE(situation);
        startStage();
        show(scene());
        stepFrame();
        // Collects what the look checks report, so that the case can read the messages as data.
        testing::TestPartResultArray failures;
        {
            // Failures on this thread go to the list only while the reporter lives. The inner
            // block ends it before the expectations below, which would otherwise be swallowed too
            // and never fail the test.
            const testing::ScopedFakeTestPartResultReporter reporter{
                testing::ScopedFakeTestPartResultReporter::INTERCEPT_ONLY_CURRENT_THREAD, &failures};
            expectReadsWell(situation);
        }
        std::string failure;
        // One screen can bring several complaints; joined, they let the pieces be found in
        // whichever holds them.
        for (int index = 0; index < failures.size(); ++index) failure += failures.GetTestPartResult(index).message();
        for (const std::string& words : said) EXPECT_THAT(failure, HasSubstr(words));
        // A case that expects nothing fails on any complaint at all, and the text shows which
        // check spoke.
        EXPECT_EQ(failure.empty(), said.empty()) << failure;
    }
}

}  // namespace
}  // namespace morvask::test
