/*
 * Runs the guide manager over five scripted steps and checks how it starts, saves, skips, resets
 * and ends, what its veil lets through, and what it reports of taps, windows and pop-ups. Each
 * step's factory notes its position in `started` and keeps the new step in `running`, through
 * which a test plays the step's part. The fixture is also the scenery that a step scrolls: a move
 * of the base shifts the test's button, while a move of the outside area is merely counted.
 * Controls must be offered to the manager before a step can point at them, which startAt does
 * between init and start. Saved positions are read from the server's profile, after a sync.
 */
#include <gmock/gmock.h>

#include "devserver/player/player.h"
#include "protocol/guide/guide_messages.h"
#include "screens/common/abstract_window.h"
#include "screens/common/guide/guide_scenery.h"
#include "screens/common/guide/home_guide.h"
#include "screens/common/popups/diamond_pop_info.h"
#include "screens/common/routes/campaign_routes.h"
#include "support/screen_test.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_alter.h"
#include "ui/windows/window_manager.h"
#include "ui/z_order.h"

namespace morvask::test {
namespace {

using namespace guide;
using testing::ElementsAre;

constexpr int kSteps = 5;
// Step 4 of 5, so that one step is left behind it: a guide that ends from here without starting
// step 5 must still be skipping.
constexpr int kUnskippable = 4;

/// A step whose script the test writes.
class OpenStep : public AbstractGuideStep {
public:
    using AbstractGuideStep::hollowHomepageChapterButton;
    using AbstractGuideStep::HomeView;
    using AbstractGuideStep::moveObj2center;
    using AbstractGuideStep::off;
    using AbstractGuideStep::on;
    using AbstractGuideStep::setUITouchState;
    using AbstractGuideStep::switchCampaignInfoWindow;

    // Starting does nothing, so the veil, the listeners and the advances are all the test's own.
    void start() override {}
    void skip() override {
        AbstractGuideStep::skip();
        // Lets a test have both kinds of step: one that leaves the advance to the manager, and one
        // that advances by itself while it is being skipped. Both must lead to the same steps
        // being started.
        if (advancesOnSkip) BGMgr::get().next();
    }

    bool advancesOnSkip = false;
};

// The window events carry the name given here, and the tests compare it.
class EmptyWindow : public AbstractWindow {
public:
    EmptyWindow() : AbstractWindow{"EmptyWindow", 1} {}
};

class GuideTest : public ScreenTest, public GuideScenery {
protected:
    GuideTest() {
        std::vector<BGMgr::Step> steps;
        for (int position = 1; position <= kSteps; ++position) {
            // Called when the manager makes the step, not here, so `started` tells the order in
            // which steps really came up. The position is captured by value, as the loop's
            // variable is gone by then.
            const auto makeStep = [this, position] {
                started.push_back(position);
                return running = std::make_shared<OpenStep>();
            };
            steps.push_back({makeStep, position == kUnskippable});
        }
        // Takes the place of the manager set up before, so that each test runs on these steps.
        guideMgr.emplace(std::move(steps));
        button = scene().add<Button>("Target", ButtonType::Blue);
        button->setPosition({200, 300});
        button->onClick(this, [this] {
            // tapped() reports the tap to the guide and returns true when a step takes it over.
            // The button's own action counts only otherwise.
            if (!tapped(TGR_HOMEPAGE_CHATPER_BUTTON)) ++ownActions;
        });
    }

    // The control is offered anew at each start, because a reset forgets the controls, and before
    // start(), so that the step finds it there.
    void startAt(int position) {
        guideMgr->init(position);
        offer(TGR_HOMEPAGE_CHATPER_BUTTON, button);
        guideMgr->start();
    }
    int savedPosition() {
        // Without the sync, a position just sent might not have reached the server yet, and the
        // profile would still show the one before.
        sync();
        int position = 0;
        onServer([&](devserver::Context context) { position = devserver::Player{context}.profile().guideIndex; });
        return position;
    }

    void setHomeBaseMoveEable(bool able) override { isBaseMovable = able; }
    void setOutSideMoveEable(bool) override {}
    void setBottomBarMoveEable(bool) override {}
    // Moving the button along makes it behave as a control that stands on the base: a scroll sees
    // it come nearer.
    void setHomeBaseMove(Vec2 delta) override { button->setPosition(button->getPosition() + delta); }
    /// The outside area is at its limit.
    void setHomeOutSideMove(Vec2) override { ++outsideMoves; }

    std::vector<int> started;
    std::shared_ptr<OpenStep> running;
    Handle<Button> button;
    int ownActions = 0;
    int outsideMoves = 0;
    bool isBaseMovable = false;
};

TEST_F(GuideTest, RunsOnlyAtAStepsPositionAndKeepsItThroughARelogin) {
    EXPECT_FALSE(isRunning());
    // Positions count from 1 to 5: 0, which is also what a finished guide saves, and 6 run
    // nothing. The pair with 1 comes last because the rest of the test goes on from there.
    for (const auto& [position, runs] : {std::pair{0, false}, {kSteps + 1, false}, {kSteps, true}, {1, true}}) {
        guideMgr->reset();
        guideMgr->init(position);
        EXPECT_EQ(isRunning(), runs) << position;
    }
    // complete() saves 2 but leaves the manager at step 1. A login alone does not replace that
    // place, so the first start makes step 1; after a reset the login brings the saved 2. Hence 1,
    // then 2.
    guideMgr->complete();
    sync();
    login();
    guideMgr->start();
    guideMgr->reset();
    login();
    guideMgr->start();
    EXPECT_THAT(started, ElementsAre(1, 2));
}

TEST_F(GuideTest, SavesEachPositionOnce) {
    startAt(2);
    guideMgr->complete();
    // The second call would save 3 again and sends nothing.
    guideMgr->complete();
    EXPECT_EQ(savedPosition(), 3);
    // With true, the position of the step itself is saved instead of the next one: 2, not 3. That
    // makes two messages for three calls.
    guideMgr->complete(true);
    EXPECT_EQ(savedPosition(), 2);
    EXPECT_EQ(server.count<protocol::SetGuideStepIndex>(), 2);
}

TEST_F(GuideTest, SkippingStopsAtTheStepThatForbidsItAndThenEndsTheGuide) {
    int completions = 0;
    guideMgr->addEventListener(BGMgr::EVT_TYPE_GUIDE_COMPLETE, this, [&] { ++completions; });
    // `started` spans both rounds unless cleared, and the step must be told how it skips before
    // skip() is called on the manager.
    for (const bool advancesOnSkip : {false, true}) {
        guideMgr->reset();
        started.clear();
        startAt(1);
        running->advancesOnSkip = advancesOnSkip;
        guideMgr->skip();
        // Steps 2 and 3 are passed over without being made.
        EXPECT_THAT(started, ElementsAre(1, kUnskippable));
        ASSERT_TRUE(isRunning());
        EXPECT_EQ(savedPosition(), kUnskippable);

        // Puts a veil up so that the check below, that none is left, means something.
        guideMgr->showHollowMask();
        // The manager is still skipping, so the advance from step 4 passes over step 5 and ends
        // the guide. An ended guide is saved as position 0.
        guideMgr->next();
        EXPECT_FALSE(isRunning());
        EXPECT_EQ(started.size(), 2U);
        EXPECT_EQ(savedPosition(), 0);
        EXPECT_TRUE(all<GuideHollowMask>().empty());
    }
    EXPECT_EQ(completions, 2);
    // The end of the guide gives the base its movement back.
    EXPECT_TRUE(isBaseMovable);
}

TEST_F(GuideTest, APositionWithoutItsStepRunsNoGuideButSkippingPassesOverIt) {
    // A copy, as emplace destroys the manager that the list came from. Index 1 is the step at
    // position 2.
    auto steps = guideMgr->steps();
    steps.at(1).make = nullptr;
    guideMgr.emplace(steps);
    guideMgr->init(2);
    guideMgr->start();
    EXPECT_FALSE(isRunning());
    EXPECT_TRUE(started.empty());

    guideMgr->reset();
    startAt(1);
    // An advance from 1 leads to the missing step 2, and the guide ends there, with 0 saved,
    // rather than trying step 3.
    guideMgr->next();
    EXPECT_FALSE(isRunning()) << "the guide ends where a step is missing";
    EXPECT_EQ(savedPosition(), 0);

    guideMgr->reset();
    startAt(1);
    guideMgr->skip();
    // The first 1 is left from the part above; the second 1 and the 4 belong to this one, which
    // went past the missing step.
    EXPECT_THAT(started, ElementsAre(1, 1, kUnskippable));
    EXPECT_EQ(savedPosition(), kUnskippable);
}

TEST_F(GuideTest, AResetForgetsTheSkippingAndTheControlsButNotTheSavedPosition) {
    startAt(2);
    guideMgr->skip();
    EXPECT_THAT(started, ElementsAre(2, kUnskippable));
    guideMgr->reset();
    EXPECT_FALSE(isRunning());
    EXPECT_FALSE(guideMgr->getIsSkiping());
    EXPECT_FALSE(guideMgr->getRegedObj(TGR_HOMEPAGE_CHATPER_BUTTON));

    guideMgr->init(3);
    guideMgr->start();
    EXPECT_THAT(started, ElementsAre(2, kUnskippable, 3)) << "no longer skipping";
    guideMgr->complete();
    EXPECT_EQ(savedPosition(), kUnskippable);
    // Skipping sent 4, and completing step 3 after the reset sends 4 again. Had the manager still
    // known its last message, the second would have been left out as a repeat.
    EXPECT_EQ(server.count<protocol::SetGuideStepIndex>(), 2) << "a reset forgets what was last sent";
}

TEST_F(GuideTest, TheMaskLetsTouchesThroughOnlyOverTheControlWhereverItGoes) {
    startAt(1);
    // Pointing at a trigger that no control was offered for throws before any veil is made.
    EXPECT_THROW(guideMgr->hollowTrigger(TGR_HOMEPAGE_TASK_BUTTON), std::runtime_error);
    EXPECT_FALSE(guideMgr->getHollowMask());

    // A veil with no opening keeps every touch, even one on the offered button.
    guideMgr->showHollowMask();
    tap(button->getPosition());
    EXPECT_EQ(ownActions, 0);

    running->hollowHomepageChapterButton();
    button->setPosition({400, 700});
    // Gives the veil frames to follow the button to its new place before the taps.
    runFor(0.1);
    // 60 to the right of the middle is outside the opening, 10 above the middle is inside it.
    tap({460, 700});
    EXPECT_EQ(ownActions, 0) << "on the button, but beside the round opening";
    tap({400, 710});
    EXPECT_EQ(ownActions, 1);

    guideMgr->hideHollowMask();
    // With the veil hidden, the touch state alone decides: the first tap at (460, 700) is refused,
    // the second, at the same point, goes through and makes the count 2.
    running->setUITouchState(TGR_HOMEPAGE_CHATPER_BUTTON, false);
    tap({460, 700});
    running->setUITouchState(TGR_HOMEPAGE_CHATPER_BUTTON, true);
    tap({460, 700});
    EXPECT_EQ(ownActions, 2);

    guideMgr->hollowTriggerUI(button);
    button->removeFromParent();
    // Announced before the frames run, because the veil logs the loss when it next looks for the
    // control it follows.
    log.expectError("callNativeErr");
    runFor(0.1);
}

TEST_F(GuideTest, AControlMadeAnewWhilePointedAtTakesOverTheOpening) {
    startAt(1);
    running->hollowHomepageChapterButton();
    runFor(0.1);
    // As a tab's page made again for a visit does: the old control goes, and the new page offers its own.
    button->removeFromParent();
    const auto remade = scene().add<Button>("Target", ButtonType::Blue);
    remade->setPosition({420, 640});
    remade->onClick(this, [this] {
        if (!tapped(TGR_HOMEPAGE_CHATPER_BUTTON)) ++ownActions;
    });
    // Offering the new button under the same trigger is all that happens here: no second call
    // points at it, so the veil itself has to move over.
    offer(TGR_HOMEPAGE_CHATPER_BUTTON, remade);
    runFor(0.1);
    EXPECT_EQ(guideMgr->getHollowMask()->followed(), Handle<Node>{remade});
    tap({420, 650});
    EXPECT_EQ(ownActions, 1) << "the opening lies over the new control";
}

TEST_F(GuideTest, TheMaskIsMadeAnewAfterItsSceneHasEnded) {
    startAt(1);
    guideMgr->showHollowMask();
    SceneManager::get().switchTo<Scene>();
    // The step lets the switch take effect. The old veil goes with its scene, so the next call has
    // to make another in the new one.
    step();
    guideMgr->showHollowMask();
    EXPECT_EQ(all<GuideHollowMask>().size(), 1U);
}

TEST_F(GuideTest, AStepMayTakeATapOverOnce) {
    startAt(1);
    int chapter = 0;
    // Catches the route that the step opens, so that the test sees the chapter asked for without a
    // real window.
    routeTable.bind<routes::CampaignInfo>([&](const routes::CampaignInfo& route) { chapter = route.chapter; });
    running->on(EVT_TGR_UI, [&](const Tap& tap) {
        // The listener takes itself off first, so the second tap finds nobody to take it over and
        // reaches the button's own action.
        running->off(EVT_TGR_UI);
        running->switchCampaignInfoWindow();
        return Answer{.takesOver = tap.trigger == TGR_HOMEPAGE_CHATPER_BUTTON};
    });
    tap(button);
    EXPECT_EQ(chapter, 1);
    EXPECT_EQ(ownActions, 0);
    tap(button);
    EXPECT_EQ(ownActions, 1);
}

TEST_F(GuideTest, WindowsAndQuestionsReportThemselves) {
    startAt(1);
    std::vector<std::string> seen;
    running->on(EVT_WINDOW_OPEN_AFTER, [&](const std::string& name) { seen.push_back("open " + name); });
    running->on(EVT_WINDOW_CLOSE_PREV, [&](const std::string& name) { seen.push_back("close " + name); });
    // This listener returns no answer and so takes nothing over: the question's own action still
    // runs, which is why "paid" follows "confirm".
    running->on(EVT_TGR_UI, [&](const Tap& tap) {
        if (tap.control == guideMgr->getRegedObj(TGR_MUI_ALTER_CONFIRM_BUTTON)) seen.push_back("confirm");
    });

    openWindow<EmptyWindow>();
    askPrice(SetPayState::CLOSE_PRODECE_SPEED, "Pay?", {this, [&] { seen.push_back("paid"); }});
    runFor(0.5);
    // A tap beside the question, which must leave it standing.
    tap({320, 20});
    runFor(0.5);
    ASSERT_TRUE(shows("Pay?")) << "during the guide only its buttons close the question";
    tap(guideMgr->getRegedObj(TGR_MUI_ALTER_CONFIRM_BUTTON));
    runFor(0.5);
    tap(guideMgr->getRegedObj(TGR_WINDOW_CLOSE_BUTTON));
    EXPECT_THAT(seen, ElementsAre("open EmptyWindow", "confirm", "paid", "close EmptyWindow"));
}

TEST_F(GuideTest, ScrollsAControlToTheMiddleOrAsFarAsTheViewGoes) {
    startAt(1);
    int arrivals = 0;
    const Callback<> arrived{this, [&] { ++arrivals; }};
    button->setPosition({295, 480});
    // No control was offered for this trigger, so the call ends without an arrival: the count of 1
    // below comes from the other call.
    running->moveObj2center(TGR_HOMEPAGE_TASK_BUTTON, arrived);
    running->moveObj2center(TGR_HOMEPAGE_CHATPER_BUTTON, arrived);
    runFor(1);
    // 25 to go: three strides that end on the middle, not a third whole one beyond it.
    EXPECT_NEAR(button->getPosition().x, 320, 1e-9);
    EXPECT_EQ(button->getPosition().y, 480);
    EXPECT_EQ(arrivals, 1);

    button->setPosition({100, 100});
    // The outside area does not move, so the button stays at (100, 100). One try without progress
    // is enough to end the scroll, and the arrival is still reported.
    running->moveObj2center(TGR_HOMEPAGE_CHATPER_BUTTON, arrived, OpenStep::HomeView::Outside);
    runFor(1);
    EXPECT_EQ(outsideMoves, 1);
    EXPECT_EQ(arrivals, 2);
}

TEST_F(GuideTest, APopUpThatTheStepDidNotPointIntoComesOverTheVeilAndSendsItBackToItsControl) {
    startAt(1);
    running->hollowHomepageChapterButton();
    // The half second lets the pop-up come up and the manager notice that the step has not pointed
    // into it.
    const auto show = [this](const char* text) {
        const auto popUp = MUIAlter::show({.info = text});
        runFor(0.5);
        return popUp;
    };
    // A step that does not wait for detours finds the veil as it was, once the window that the pop-up led to has
    // closed too.
    const auto plain = show("Plain");
    EXPECT_EQ(plain->getLocalZOrder(), kGuideDetourOrder) << "a step that takes no detours";
    // Opened while the pop-up still stands, as an action behind its button might do. The
    // confirming tap then closes the pop-up but leaves this window, so the detour is not over.
    const auto away = WindowManager::open<EmptyWindow>();
    tap("uiConfirmButton");
    runFor(1);
    EXPECT_FALSE(guideMgr->getHollowMask()->getParent()) << "the veil waits for the window it led to";
    WindowManager::close(away);
    runFor(1);
    EXPECT_FALSE(guideMgr->isOnDetour());
    EXPECT_TRUE(guideMgr->getHollowMask()->getParent()) << "the veil is back";
    // The step has not pointed again: the veil returned to the control it had before the detour.
    EXPECT_EQ(guideMgr->getHollowMask()->followed(), button);

    int detours = 0;
    // From here on the step listens for the end of detours, and the count shows which pop-ups made
    // one.
    running->on(EVT_GUIDE_DETOUR_ENDED, [&] { ++detours; });
    const auto pointed = MUIAlter::show({.info = "Pointed"});
    // Pointed into before a frame has passed, the pop-up belongs to the step and keeps its usual
    // order beneath the veil.
    guideMgr->hollowTriggerUI(pointed->findChild("uiConfirmButton"));
    runFor(0.5);
    EXPECT_EQ(pointed->getLocalZOrder(), kPopUpOrder);
    tap("uiConfirmButton");
    // The pop-up's button goes with the pop-up, so the step points back at a control that stays.
    running->hollowHomepageChapterButton();
    runFor(0.5);

    // Pointed into once it stands over the veil, it goes back under, as if it had been pointed into from the first.
    const auto late = show("Late");
    EXPECT_EQ(late->getLocalZOrder(), kGuideDetourOrder);
    guideMgr->hollowTriggerUI(late->findChild("uiConfirmButton"));
    EXPECT_EQ(late->getLocalZOrder(), kPopUpOrder);
    EXPECT_FALSE(guideMgr->isOnDetour());
    runFor(0.5);
    tap("uiConfirmButton");
    running->hollowHomepageChapterButton();
    runFor(0.5);
    // Neither the pop-up pointed into at once nor the one pointed into late ends as a detour.
    EXPECT_EQ(detours, 0);

    show("Refused");
    EXPECT_TRUE(guideMgr->isOnDetour());
    const auto covering = WindowManager::open<EmptyWindow>();
    tap("uiConfirmButton");
    runFor(1);
    EXPECT_FALSE(guideMgr->getHollowMask()->getParent()) << "the veil waits for the window it led to";
    // The pop-up is closed by now, but the detour lasts as long as the window opened during it.
    EXPECT_EQ(detours, 0);
    WindowManager::close(covering);
    runFor(1);
    EXPECT_EQ(detours, 1);
    EXPECT_FALSE(guideMgr->isOnDetour());

    // Pointed into, and still standing when the step points elsewhere, it comes over the veil then.
    const auto asked = MUIAlter::show({.info = "Asked"});
    guideMgr->hollowTriggerUI(asked->findChild("uiConfirmButton"));
    runFor(0.5);
    EXPECT_EQ(asked->getLocalZOrder(), kPopUpOrder);
    // Pointing away from a pop-up that still stands makes it a detour from this moment, so closing
    // it raises the count to 2.
    running->hollowHomepageChapterButton();
    runFor(0.1);
    EXPECT_EQ(asked->getLocalZOrder(), kGuideDetourOrder);
    tap("uiConfirmButton");
    runFor(1);
    EXPECT_EQ(detours, 2);
}

}  // namespace
}  // namespace morvask::test
