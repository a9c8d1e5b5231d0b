/*
 * Checks the common window frame and what appears over it: opening and closing to the exact frame,
 * the diamond count and its way to the store, the fight power band and the advisers' pictures. Two
 * small windows serve as samples, one with a tabbed page of list rows and one bare. The tests move
 * time themselves with step and runFor, so a change to the player is followed by a step before its
 * effect is looked for. A handle turns empty when its node is destroyed, which is how the tests
 * see that a window, pop-up or band has gone.
 */
#include "screens/common/abstract_window.h"

#include <gmock/gmock.h>

#include "engine/scene/director.h"
#include "engine/scene/rel.h"
#include "engine/widgets/list_view.h"
#include "game/award/award_data_decoder.h"
#include "game/player/player_instance.h"
#include "screens/common/common_method.h"
#include "screens/common/fight_eff.h"
#include "screens/common/list_items.h"
#include "screens/common/routes/store_routes.h"
#include "screens/common/secretary_generator.h"
#include "screens/common/texts/battle_texts.h"
#include "services/language.h"
#include "support/screen_test.h"
#include "ui/popups/mui_alter.h"
#include "ui/tabs/switch_button_container.h"

namespace morvask::test {
namespace {

/// A tabbed window whose first page shows the three row templates.
class SampleWindow : public AbstractWindow {
public:
    SampleWindow() : AbstractWindow{"SampleWindow", 1} {}

    // Empty until showRows has run; public so that a test can measure where the list was placed.
    Handle<ListView> list;

private:
    void init() override {
        setWindowTitle("Research Center", 0);
        tabs_ = add<SwitchButtonContainer>();
        REL::relParent(tabs_);
        // Only the first tab has a handler. Its page has to come up without a tap, since the test
        // reads the list straight after opening.
        tabs_->initButtons({{"Rows", {this, &SampleWindow::showRows}}, {"Second"}, {"Third"}, {"Fourth"}});
    }

    void showRows() {
        list = tabs_->viewLayer()->add<ListView>();
        REL::relScreen(list, 12, 12, 150, 20);
        list->setItemsMargin(8);
        const ButtonImages square{"infoButton_normal.png"};

        const auto low = list->add<ListItem1>();
        low->setListItem1Attribute("", {CentreKind::Label, CentreKind::Progress}, {square, square});
        low->getLabel(1)->setString("First line");
        low->loadingBar->setPercentage(40);

        const auto item = list->add<ListItem3>();
        item->title->setString("Item");
        item->hasUse->setString("Own: 3");
        item->describe->setString("What it does");

        for (const auto arrangement : {ListItem4::Arrangement::Horizontal, ListItem4::Arrangement::Vertical}) {
            const auto row = list->add<ListItem4>();
            const bool vertical = arrangement == ListItem4::Arrangement::Vertical;
            // The vertical row gets two buttons and the horizontal one none, so both the filled
            // and the empty button list are laid out.
            row->setListItemAttribute(arrangement, {CentreKind::Label, CentreKind::Progress},
                                      std::vector(vertical ? 2 : 0, square));
            row->setTitle("Hangar");
            row->getLabel(1)->setString(120);
            row->loadingBar->setPercentage(70);
            // Of the two centre parts only one is a label, so asking for a second gives null
            // rather than the progress bar.
            EXPECT_FALSE(row->getLabel(2));
        }
    }

    Handle<SwitchButtonContainer> tabs_;
};

using AbstractWindowTest = ScreenTest;

TEST_F(AbstractWindowTest, OpensWithItsPageInPlaceAndClosesLeavingNothingOnBothScreens) {
    for (const PixelSize screen : {kShortScreen, kTallScreen}) {
        startStage(screen);
        // Counted after the stage has started, so that the nodes of the stage itself are not taken
        // for a leak of the window.
        const int nodesBefore = Node::liveCount();
        const auto window = openWindow<SampleWindow>();
        EXPECT_TRUE(window->getIsOpenComplete());
        EXPECT_TRUE(shows("Research Center Lv.0"));
        // Follows from the margins given to relScreen: a width of 640 less 12 on either side is
        // 616, and the height loses 150 + 20.
        EXPECT_EQ(window->list->getWorldBox(), (Rect{12, 20, 616, screen.height - 170}));
        screenshot(fmt::format("common/window_{}", screen.height));

        tap("closeButton");
        runFor(0.2);
        // A node that something still holds after the window has closed would keep this count
        // above the earlier one.
        EXPECT_EQ(Node::liveCount(), nodesBefore);
    }
}

/// A window without a back and with nothing in it.
class BareWindow : public AbstractWindow {
public:
    BareWindow() : AbstractWindow{"BareWindow", 0} {}

private:
    void init() override { setWindowTitle("Bare"); }
};

TEST_F(AbstractWindowTest, AWindowWithoutABackAlsoOpensAndClosesInAFifthOfASecond) {
    // Opened through the manager and not with openWindow, which returns only when the opening is
    // complete and would skip the frames checked here.
    const auto window = WindowManager::open<BareWindow>();
    const double screenTop = scene().getContentSize().height;
    runFor(WindowEffTemplate::kSeconds / 2);
    // Halfway through, the top border still stands above the screen's edge, as it slides in from
    // there.
    EXPECT_GT(window->uiTopBorder()->getWorldBox().top(), screenTop);
    screenshot("common/window_opening");
    // Together with the first half this stops one frame short of the full time, so the single step
    // below has to be the one that completes the opening.
    runFor(WindowEffTemplate::kSeconds / 2 - kFrameSeconds);
    EXPECT_FALSE(window->getIsOpenComplete());
    step();
    EXPECT_TRUE(window->getIsOpenComplete());
    EXPECT_EQ(window->uiTopBorder()->getWorldBox().top(), screenTop);

    WindowManager::pop();
    runFor(WindowEffTemplate::kSeconds - kFrameSeconds);
    // Popping does not destroy the window at once; it lives through its closing effect and goes
    // with the last frame.
    EXPECT_TRUE(window);
    step();
    EXPECT_FALSE(window);
}

TEST_F(AbstractWindowTest, FollowsTheDiamondsAndLeadsToTheStore) {
    PlayerInstance::get().setDiamond(120);
    openWindow<SampleWindow>();
    // The window is already open with 120, so the drop to 70 is shown as a change of -50 beside
    // the new count.
    PlayerInstance::get().setDiamond(70);
    step();
    EXPECT_EQ(textOf("diamondButton"), "70");
    EXPECT_TRUE(shows("-50"));
    screenshot("common/diamond_change");
    runFor(1);
    EXPECT_FALSE(shows("-50"));

    // Returns the string of the first XMLLabel directly under the button, or an empty string if
    // there is none, which then fails the comparison.
    const auto countLabel = [this] {
        for (const NodePtr& part : find("diamondButton")->getChildren()) {
            if (const auto* label = dynamic_cast<const XMLLabel*>(part.get())) return label->getString();
        }
        return std::string{};
    };
    // The text changes just above a million: 1,000,000 still uses the first key and 1,000,001 the
    // second.
    for (const auto& [count, key] : {std::pair{1'000'000, "uc102"}, std::pair{1'000'001, "uc175"}}) {
        PlayerInstance::get().setDiamond(count);
        step();
        EXPECT_EQ(countLabel(), Language::get(key, count)) << count;
    }
    PlayerInstance::get().setDiamond(70);
    runFor(1);

    // The first tap comes before the route is bound and must end in a logged error; only the
    // second tap reaches the binding, hence one visit.
    log.expectError("nothing is bound to the route morvask::routes::Store");
    tap("diamondButton");
    int visits = 0;
    routeTable.bind<routes::Store>([&visits] { ++visits; });
    tap("diamondButton");
    EXPECT_EQ(visits, 1);
}

TEST_F(AbstractWindowTest, TheFightPowerBandTurnsItsDigitsFromTheRightAndGoes) {
    // The shorter number is padded with a space to the width of the longer. From 999 to 1005 the
    // last digit turns first, giving 995, then 905, then 005, and at last the space becomes 1.
    const struct {
        int before, after;
        std::vector<std::string> digits;
        const char* difference;
    } cases[]{{999, 1005, {" 999", " 995", " 905", " 005", "1005"}, "+6"},
              {1005, 999, {"1005", "1009", "1099", "1999", " 999"}, "-6"}};
    for (const auto& [before, after, digits, difference] : cases) {
        const auto effect = scene().add<FightEff>(before, after);
        std::vector<std::string> seen{effect->shownDigits()};
        for (int frame = 0; frame < kFramesPerSecond; ++frame) {
            step();
            // Only changes are noted, so the time each stage stays on show does not matter, but
            // two digits turning in the same frame would lose a stage and fail.
            if (effect->shownDigits() != seen.back()) seen.push_back(effect->shownDigits());
        }
        EXPECT_EQ(seen, digits);
        EXPECT_TRUE(shows(difference));
        runFor(0.5);
        EXPECT_FALSE(effect);
    }
}

TEST_F(AbstractWindowTest, TheFightPowerChangeRisesOverTheDigitsAndClearOfTheCaption) {
    // A long number's digits run past the middle of the band; a one-digit one leaves little room beside the caption.
    const struct { std::int64_t before, after; } cases[]{{123456, 123198}, {98765, 102340}, {9, 5}, {1, 999999999}};
    for (const auto& [before, after] : cases) {
        SCOPED_TRACE(fmt::format("{} to {}", before, after));
        const auto effect = scene().add<FightEff>(before, after);
        REL::toScreen(H::Center, V::Bottom, effect, 0, 300);
        const Rect caption = effect->findChild(FightEff::kCaptionName)->getWorldBox();
        bool risen = false;
        // Runs until the band destroys itself. The handle is tested again after the step, because
        // that step may have been the band's last.
        while (effect) {
            step();
            const Node* label = effect ? effect->findChild(FightEff::kDifferenceName) : nullptr;
            if (!label) continue;
            risen = true;
            const Rect box = label->getWorldBox();
            // The label may stand to the right of the caption, below it or above it; standing to
            // its left is not accepted.
            ASSERT_TRUE(box.x >= caption.right() || box.top() <= caption.y || box.y >= caption.top())
                << fmt::format("the change {:.0f} to {:.0f} by {:.0f} to {:.0f} crosses the caption {:.0f} to {:.0f}",
                               box.x, box.right(), box.y, box.top(), caption.x, caption.right());
            EXPECT_LE(box.right(), effect->getWorldBox().right());
        }
        // Without this the test would also pass if the label had never appeared, since the loop
        // would then check nothing.
        EXPECT_TRUE(risen);
    }
}

TEST_F(AbstractWindowTest, TheFightPowerBandWaitsWhileAPopUpStandsAndPlaysWholeOnceItHasGone) {
    openWindow<SampleWindow>();
    PlayerInstance& player = PlayerInstance::get();
    // Looks the band up anew on each call, so a band that has gone gives null instead of a pointer
    // to a destroyed node.
    const auto band = [] { return dynamic_cast<FightEff*>(runningScene().findChild(FightEff::kName)); };
    // The new fight power is worked out by the second call; the band then appears with the next
    // step.
    const auto strengthen = [&player] {
        player.addAircraftNum(1, 1);
        player.setPlayerFightLogic();
    };
    const std::int64_t before = player.getPlayerFight();

    const auto result = MUIAlter::show({.info = "Victory"});
    runFor(0.5);
    strengthen();
    step();
    ASSERT_TRUE(band());
    // Longer than the second and a half in which an uncovered band has come and gone, so a band
    // still present has really been waiting.
    runFor(2);
    ASSERT_TRUE(band()) << "it does not play out behind the pop-up";
    EXPECT_TRUE(band()->isWaiting());
    EXPECT_FALSE(band()->isVisible());
    strengthen();
    step();
    const std::int64_t after = player.getPlayerFight();
    ASSERT_GT(after, before);
    ASSERT_TRUE(band());
    // The second gain came while the band was waiting, so it has to count from the value before
    // both gains.
    EXPECT_EQ(band()->lastFight(), before) << "a change that nobody saw joins the next";

    result->hide();
    // Hiding only starts the pop-up's closing; the band may go on once the pop-up itself is
    // destroyed.
    runUntil("the pop-up gone", [&] { return !result; });
    step();
    ASSERT_TRUE(band());
    EXPECT_FALSE(band()->isWaiting());
    EXPECT_TRUE(band()->isVisible());

    // A tip that comes up while it plays sends it back until the tip has gone, and then it plays whole.
    runFor(0.3);
    const auto tip = MUIAlter_custom::show({.info = "A tip"});
    step();
    EXPECT_TRUE(band()->isWaiting());
    EXPECT_FALSE(band()->isVisible());
    tip->hide();
    runUntil("the tip gone", [&] { return !tip; });
    runFor(0.8);
    // The whole gain is shown, from before both changes, so the interrupted start has not used up
    // any of it.
    EXPECT_TRUE(shows(Language::get(texts::battle::kGain, after - before)));
    runUntil("the band gone", [&] { return !band(); });

    // A toast is no cover.
    MUIAlter_singleLine::show({.info = "Saved", .showSecond = 2});
    strengthen();
    step();
    ASSERT_TRUE(band());
    EXPECT_FALSE(band()->isWaiting());
}

TEST_F(AbstractWindowTest, AnAwardOfManyLevelsShowsItsWholeChangeInOneBand) {
    openWindow<SampleWindow>();
    PlayerInstance& player = PlayerInstance::get();
    player.addAircraftNum(1, 500);
    player.setPlayerFightLogic();
    // The band of the first gain has to be gone, or the award's change could join it and lastFight
    // would not be the value read below.
    runUntil("the first band gone", [] { return !runningScene().findChild(FightEff::kName); });
    const std::int64_t before = player.getPlayerFight();

    // Experience and aircraft both raise the fight power, and several levels are passed on the
    // way; all of it has to end up in a single band.
    AwardDataDecoder::addAWard({.exp = 650, .aircrafts = {{1, 3}}});
    step();
    // A plain pointer, valid only while the band lives, so it is read before time runs on.
    const auto* band = dynamic_cast<FightEff*>(runningScene().findChild(FightEff::kName));
    ASSERT_TRUE(band);
    EXPECT_EQ(band->lastFight(), before);
    runFor(1);
    EXPECT_TRUE(shows(Language::get(texts::battle::kGain, player.getPlayerFight() - before)));
}

TEST_F(AbstractWindowTest, ShowsTheAdvisers) {
    // An unknown name gives null rather than an empty node, so a caller has to test for it before
    // adding the result to a scene.
    EXPECT_EQ(SecretaryGenerator::getFelt("nobody"), nullptr);
    REL::toScreen(H::Left, V::Bottom, scene().addChild(SecretaryGenerator::getFelt("susy_clothing_1", 2)));
    const auto bust = scene().addChild(SecretaryGenerator::getBust("susy_clothing_2", {40, 20, 300, 300}, 1));
    REL::toScreen(H::Right, V::Top, bust);
    EXPECT_EQ(bust->getChildren().at(0)->getPosition(), (Vec2{143, 209}));

    REL::toScreen(H::Center, V::Bottom, scene().add<FightEff>(98765, 102340), 0, 60);
    scene().addChild(CommonMethod::drawLine(50, 50))->setPosition({100, 850});
    runFor(0.9);
    screenshot("common/advisers");
}

}  // namespace
}  // namespace morvask::test
