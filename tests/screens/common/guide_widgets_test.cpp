/*
 * Checks where the guide's veil puts its arrow, circle, tip and skip button around a control, and
 * what becomes of them when the control moves, is replaced, vanishes or is cut off by its list's
 * view. The fixture runs a step that does nothing, so a test alone decides what is pointed at: it
 * places a button, hands it to hollowTriggerUI, lets time run until the pointers have settled, and
 * reads their boxes from the mask. Heights grow upward, so the top of a box is its larger y. An
 * arrow at rotation 0 stands above its control and points down, at 180 it stands below and points
 * up, and at 270 it stands to the left.
 */
#include <gmock/gmock.h>

#include <cstdio>
#include <functional>
#include <optional>

#include "engine/actions/action.h"
#include "engine/scene/director.h"
#include "screens/common/guide/battle_guide.h"
#include "screens/common/guide/bg_mgr.h"
#include "screens/common/guide/guide_float_tip_box.h"
#include "screens/common/guide/guide_tip_box.h"
#include "screens/common/guide/home_guide.h"
#include "services/language.h"
#include "services/language_utils.h"
#include "support/screen_test.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_alter.h"
#include "ui/windows/buttons_in_sight.h"
#include "ui/z_order.h"

namespace morvask::test {
namespace {

using namespace guide;

// Points at nothing and listens to nothing, so that whatever the veil shows was asked for by the
// test.
class QuietStep : public AbstractGuideStep {
public:
    void start() override {}
};

class GuideWidgetsTest : public ScreenTest {
protected:
    GuideWidgetsTest() {
        guideMgr.emplace(std::vector<BGMgr::Step>{{[] { return std::make_shared<QuietStep>(); }},
                                                  {[] { return std::make_shared<QuietStep>(); }}});
        guideMgr->init(1);
        // Only the first step is started. The guide has to be running for the skip tests to see it
        // end.
        guideMgr->start();
        target = scene().add<Button>("Target", ButtonType::Blue);
    }

    void pointAt(Vec2 place, std::string tip = "Tap here") {
        target->setPosition(place);
        guideMgr->hollowTriggerUI(target, {.floatTipText = std::move(tip)});
        // One second covers the arrow's way to the control; the tip comes up once the arrow has
        // arrived.
        runFor(1);
    }
    // Asked of the manager each time instead of being kept, as a new stage or scene brings a new
    // mask.
    Handle<GuideHollowMask> mask() const { return guideMgr->getHollowMask(); }

    Handle<Button> target;
};

TEST_F(GuideWidgetsTest, TheArrowStandsOnTheRoomierSideWithItsTipBeyondIt) {
    struct Case {
        Vec2 place;
        double rotation;
        bool tipAbove;
    };
    // On a screen 960 high, a control at 200 has 760 above it, so arrow and tip go above; one at
    // 880 has only 80 left above, so they go below.
    for (const Case& each : {Case{{320, 200}, 0, true}, Case{{320, 880}, 180, false}}) {
        pointAt(each.place);
        const auto arrow = mask()->arrow();
        ASSERT_TRUE(arrow && arrow->isVisible());
        EXPECT_EQ(arrow->getRotation(), each.rotation);
        const auto tip = mask()->floatTip();
        ASSERT_TRUE(tip);
        // Comparing the outcome with the flag checks both directions in one line: for the second
        // case the tip must not be above.
        EXPECT_EQ(tip->getPosition().y > each.place.y, each.tipAbove) << each.place.y;
        const Rect box = tip->getWorldBox();
        EXPECT_EQ(tip->skipButton()->getWorldBox().centre().y > box.centre().y, each.tipAbove)
            << "the skip button sits on the edge away from the arrow";
    }
    screenshot("guide/arrow_below");
}

TEST_F(GuideWidgetsTest, APointerIntoAQuestionKeepsItsTipOffTheQuestionOnBothScreens) {
    // Outside a pop-up the roomier side counts.
    pointAt({320, 480});
    EXPECT_EQ(mask()->arrow()->getRotation(), 0);
    for (const PixelSize screen : {kShortScreen, kTallScreen}) {
        const std::string where = screen == kTallScreen ? "tall" : "short";
        SCOPED_TRACE(where);
        // Each screen gets a new stage, so the question has to be shown and its button looked up
        // again.
        startStage(screen);
        const auto question =
            MUIAlter::show({.info = "Spend 1 diamond to finish it now?", .flag = AlterButtons::CancelAndConfirm});
        runFor(1);
        const auto confirm = find<Button>("uiConfirmButton");
        guideMgr->hollowTriggerUI(confirm, {.floatTipText = "Confirm"});
        runFor(1);
        const auto tip = mask()->floatTip();
        ASSERT_TRUE(tip);
        const Rect body = question->bodyBox();
        // The lower edge of the question is the bound: the tip's top may not rise above it, with
        // half a unit left for rounding.
        EXPECT_LE(tip->getWorldBox().top(), body.y + 0.5) << "the tip lies below the question, not on it";
        EXPECT_EQ(mask()->arrow()->getRotation(), 180) << "the arrow points up at the button";
        screenshot("guide/question_tip_" + where);
        // Takes the opening and its pointers away before the next stage is set up.
        guideMgr->showHollowMask();
    }
}

TEST_F(GuideWidgetsTest, AFloatingTipStaysOnScreenWithItsSkipAwayFromTheNearerEdge) {
    const double width = visibleSize().width;
    // A bubble centred on a control 20 from the edge would stick out, so it has to be shifted
    // inward while the arrow stays on the control.
    for (const double x : {20.0, width - 20}) {
        pointAt({x, 300}, "A longer hint that needs room to be read");
        const Rect box = mask()->floatTip()->getWorldBox();
        EXPECT_GE(box.x, -0.5) << x;
        EXPECT_LE(box.right(), width + 0.5) << x;
        const double skipX = mask()->floatTip()->skipButton()->getWorldBox().centre().x;
        // For a control at x 20 the skip lies right of the bubble's middle, for one at width - 20
        // left of it. One comparison covers both.
        EXPECT_EQ(skipX > box.centre().x, x < width / 2) << x;
        screenshot(x < width / 2 ? "guide/tip_left_edge" : "guide/tip_right_edge");
    }
}

TEST_F(GuideWidgetsTest, ATipForeseesWhereItsBubbleAndSkipWillStand) {
    // The mask weighs places for the tip by these boxes before it moves it.
    const auto tip = scene().add<GuideFloatTipBox>();
    const double width = visibleSize().width;
    // Besides the two edges, 10 to either side of the middle, because the skip changes sides there
    // and a forecast that disagrees on the turning point would show.
    for (const double x : {20.0, width / 2 - 10, width / 2 + 10, width - 20}) {
        for (const double rotation : {0.0, 180.0}) {
            tip->setCoordinate("A longer hint that needs room to be read", {x, 400}, rotation);
            // boxesAt is given a place and a rotation but no text, so it goes by the text that
            // setCoordinate has just set. The order of the two calls matters.
            const auto [bubble, skip] = tip->boxesAt({x, 400}, rotation);
            const Rect shownSkip = tip->skipButton()->getWorldBox();
            for (const auto& [foreseen, shown] : {std::pair{bubble, tip->getWorldBox()}, std::pair{skip, shownSkip}}) {
                EXPECT_NEAR(foreseen.x, shown.x, 0.5) << x << " " << rotation;
                EXPECT_NEAR(foreseen.y, shown.y, 0.5) << x << " " << rotation;
                EXPECT_NEAR(foreseen.width, shown.width, 0.5) << x << " " << rotation;
                EXPECT_NEAR(foreseen.height, shown.height, 0.5) << x << " " << rotation;
            }
        }
    }
}

TEST_F(GuideWidgetsTest, TheFloatingTipLiesBeyondTheArrowAtBothEdgesAndBetween) {
    const Size screen = visibleSize();
    for (const double x : {20.0, screen.width / 2, screen.width - 20}) {
        for (const double y : {200.0, screen.height - 80}) {
            SCOPED_TRACE(fmt::format("pointing at {}, {}", x, y));
            pointAt({x, y}, "A longer hint that needs room to be read");
            // The tip's box is taken once, before the frames run, while the arrow's is taken anew
            // in each of them.
            const Rect tip = mask()->floatTip()->getWorldBox();
            // Through a whole bob of the arrow, there and back.
            for (int frame = 0; frame < 30; ++frame) {
                const Rect arrow = mask()->arrow()->getWorldBox();
                // The two must not share any height: the tip lies wholly above the arrow or wholly
                // below it. Half a unit allows for rounding.
                EXPECT_TRUE(tip.y >= arrow.top() - 0.5 || tip.top() <= arrow.y + 0.5)
                    << "the arrow covers the tip from " << arrow.y << " to " << arrow.top() << ", the tip spans "
                    << tip.y << " to " << tip.top();
                runFor(1.0 / 60);
            }
        }
    }
}

TEST_F(GuideWidgetsTest, TipsAtBothEdgesLookRightInEveryLanguageOnBothScreens) {
    struct Pointer {
        const char* name;
        const char* tipKey;
        Vec2 fromTopLeft;  // where the control stands, from the screen's top left corner
    };
    // The task button on the left bar, a window's close button, and the switch to the world map.
    const Pointer pointers[] = {{"left", "ugG_tip_20", {70, 480}},
                                {"right_top", "ugG_tip_10", {-70, 60}},
                                {"right_bottom", "ug_guide_tip_2_world", {-70, 880}}};
    for (const LanguageRow& language : openLanguages()) {
        for (const PixelSize screen : {kShortScreen, kTallScreen}) {
            // The texts are loaded before the stage starts, so that everything built on it already
            // reads the new language.
            LanguageUtils::get().init(language);
            LanguageUtils::get().loadFirstFiles();
            LanguageUtils::get().loadSecondFiles();
            startStage(screen);
            // The button of the stage before went with its scene, and pointAt works on `target`,
            // so a new one has to be in place first.
            target = scene().add<Button>("Target", ButtonType::Blue);
            // Names the screenshots by the long code where the row has one, by the short code
            // otherwise.
            const std::string tongue = language.longCode_android.empty() ? language.code : language.longCode_android;
            const std::string where = fmt::format("{}_{}", tongue, screen == kTallScreen ? "tall" : "short");
            const Size size = visibleSize();
            for (const Pointer& pointer : pointers) {
                SCOPED_TRACE(fmt::format("{} {}", pointer.name, where));
                const Vec2 from = pointer.fromTopLeft;
                // Turns a distance from the top left into a place counted from the bottom left. A
                // negative x counts from the right edge: on 640x960, (-70, 60) becomes (570, 900).
                pointAt({from.x < 0 ? size.width + from.x : from.x, size.height - from.y},
                        Language::get(pointer.tipKey));
                const Rect tip = mask()->floatTip()->getWorldBox();
                EXPECT_GE(tip.x, -0.5);
                EXPECT_LE(tip.right(), size.width + 0.5);
                expectReadsWell(where);
                screenshot(fmt::format("guide/tip_edge_{}_{}", pointer.name, where));
            }
        }
    }
}

TEST_F(GuideWidgetsTest, AnArrowThatWouldLieOnTheNextRowsButtonEitherWayComesFromBeside) {
    // The same button of the rows above and below, as in a list, nearer than the arrow is long.
    target->removeFromParent();
    const auto list = scene().add<Layout>(visibleSize());
    // The fixture's own button was removed above; `target` now means the one in the list, so that
    // pointAt serves it too.
    target = list->add<Button>("Target", ButtonType::Blue);
    std::vector<Handle<Button>> rows;
    // Neighbours at y 562 and 838. An arrow above or below the button at 700 would reach onto one
    // of them, which leaves the sides, and at x 540 the left one has the room.
    for (const double y : {700.0 - 138, 700.0 + 138}) {
        rows.push_back(list->add<Button>("Row", ButtonType::Blue));
        rows.back()->setPosition({540, y});
    }
    pointAt({540, 700}, "Choose this one");
    const auto arrow = mask()->arrow();
    EXPECT_EQ(arrow->getRotation(), 270) << "left of the button, pointing right";
    const Rect box = target->getWorldBox();
    const auto tip = mask()->floatTip();
    ASSERT_TRUE(tip);
    // Through a whole bob of the arrow, there and back.
    for (int frame = 0; frame < 30; ++frame) {
        // The arrow's outline, without the blank beside it in its picture.
        const Rect drawn = mask()->arrowOutline().value();
        // The bob carries the arrow's point away from the button and back, so it may stand up to
        // 20 from the edge, plus half a unit for rounding.
        EXPECT_NEAR(drawn.right(), box.x, 20 + 0.5) << "the arrow's point touches the button's left edge";
        for (const auto& row : rows) {
            const Rect other = row->getWorldBox();
            EXPECT_TRUE(drawn.top() <= other.y || drawn.y >= other.top())
                << "the arrow (" << drawn.y << " to " << drawn.top() << ") lies on a row's button (" << other.y
                << " to " << other.top() << ")";
        }
        const Rect bubble = tip->getWorldBox();
        // The boxes are apart if any one of the four holds: the bubble is left of the arrow, right
        // of it, above it or below it.
        EXPECT_TRUE(bubble.right() <= drawn.x || bubble.x >= drawn.right() || bubble.y >= drawn.top() ||
                    bubble.top() <= drawn.y)
            << "the arrow covers the tip";
        runFor(1.0 / 60);
    }
    screenshot("guide/arrow_from_beside");
}

TEST_F(GuideWidgetsTest, AControlThatNeverComesToRestIsPointedAtWhereItIsOnceTheWaitIsOver) {
    target->setPosition({320, 300});
    // It sways for ever, never still for a frame.
    target->runAction(act::forever(act::sequence({act::moveBy(0.5, {40, 0}), act::moveBy(0.5, {-40, 0})})));
    guideMgr->hollowTriggerUI(target, {.floatTipText = "Tap here"});
    // After 2 seconds the arrow is still held back, and after 3.5 it must be there: the wait ends
    // somewhere between the two.
    runFor(2);
    EXPECT_FALSE(mask()->arrow() && mask()->arrow()->isVisible()) << "the arrow waits a while for the control to rest";
    runFor(1.5);
    ASSERT_TRUE(mask()->arrow()->isVisible()) << "the wait is over";
    EXPECT_TRUE(mask()->hasArrived());
    EXPECT_TRUE(mask()->floatTip());
    for (int frame = 0; frame < 30; ++frame) {
        runFor(1.0 / 60);
        // The arrow's position is given in the mask's own space and the button's box in the
        // world's, so it is converted before they are compared.
        const Vec2 arrow = mask()->convertToWorldSpace(mask()->arrow()->getPosition());
        // The button sways 40 in half a second, about 1.3 in a sixtieth of a second, so 2 leaves
        // room for a lag of one frame.
        EXPECT_NEAR(arrow.x, target->getWorldBox().centre().x, 2) << "the arrow keeps up with the control";
    }
}

TEST_F(GuideWidgetsTest, ATargetChangedWhileTheArrowIsOnItsWayIsPointedAtWhereItStands) {
    // The veil is taken down while its arrow is still on its way to the first control, and put up at once for the
    // next step's: the old approach must neither tell where a finger goes nor show its tip.
    target->setName("first");
    target->setPosition({480, 760});
    guideMgr->hollowTriggerUI(target, {.floatTipText = "The first"});
    // Short enough that the arrow is visible but has not arrived; the two checks below make sure
    // the test really begins in that state.
    runFor(0.15);
    ASSERT_TRUE(mask()->arrow() && mask()->arrow()->isVisible()) << "the arrow is on its way";
    ASSERT_FALSE(mask()->hasArrived());
    guideMgr->hideHollowMask();
    runFor(1.0 / 60);
    const auto next = scene().add<Button>("Next", ButtonType::Blue);
    next->setName("next");
    next->setPosition({160, 160});
    // It comes in as a bar slides back, still on its way when the old approach would have ended.
    next->runAction(act::moveBy(0.6, {0, 40}));
    // Marks the log before the second pointing, so that only what is told from here on is
    // examined.
    const std::size_t linesBefore = log.lines().size();
    guideMgr->showHollowMask();
    guideMgr->hollowTriggerUI(next, {.floatTipText = "The next"});
    runFor(1.5);

    // Read after the move has ended, when the button has risen from 160 to 200.
    const Vec2 middle = next->getWorldBox().centre();
    std::vector<std::string> told;
    for (std::size_t at = linesBefore; at < log.lines().size(); ++at) {
        if (log.lines()[at].find("points at") != std::string::npos) told.push_back(log.lines()[at]);
    }
    // A single matcher also demands a single line: a second one, told by the approach to the first
    // control, would fail the test.
    EXPECT_THAT(told, testing::ElementsAre(testing::HasSubstr(
                          fmt::format("points at {:.0f},{:.0f} of 640x960 (next)", middle.x, middle.y))));
    ASSERT_TRUE(mask()->floatTip());
    // The first control stood at (480, 760), about 645 from here, so a tip left beside it could
    // not pass.
    EXPECT_LT((mask()->floatTip()->getWorldBox().centre() - middle).length(), 250) << "the tip stands by the next";
}

TEST_F(GuideWidgetsTest, ABlankTipShowsTheArrowAlone) {
    // Blanks count as no text, so no bubble is made, and with it no skip button.
    pointAt({320, 300}, "   ");
    EXPECT_TRUE(mask()->arrow()->isVisible());
    EXPECT_FALSE(mask()->floatTip());
}

TEST_F(GuideWidgetsTest, TheCircleTurnsAroundTheTargetAndAVeilWithoutOpeningsHidesThePointers) {
    target->setPosition({320, 400});
    guideMgr->hollowTriggerUI(target, {.circleInfo = GuidePointer::Circle{{0, 10}, 0.5}});
    runFor(0.5);
    const auto circle = mask()->circle();
    ASSERT_TRUE(circle && circle->isVisible());
    // The circle's offset of 10 is added to the middle of the button.
    EXPECT_NEAR(circle->getPosition().y, target->getWorldBox().centre().y + 10, 1);
    const double turned = circle->getRotation();
    runFor(0.2);
    EXPECT_NE(circle->getRotation(), turned);

    guideMgr->showHollowMask();
    runFor(0.5);
    // Arrow and circle stay in existence and are merely hidden, whereas the tip is gone
    // altogether.
    EXPECT_FALSE(mask()->arrow()->isVisible());
    EXPECT_FALSE(circle->isVisible());
    EXPECT_FALSE(mask()->floatTip());
}

TEST_F(GuideWidgetsTest, AVanishedTargetStopsTheFollowingAndIsLoggedOnce) {
    pointAt({320, 300});
    target->removeFromParent();
    // The frames that follow look for the missing button many times, but the following stops at
    // the first failure, so one error is what the log is to show.
    log.expectError("callNativeErr");
    runFor(0.5);
    EXPECT_TRUE(mask()->arrow()->isVisible()) << "all stays as last drawn";
}

TEST_F(GuideWidgetsTest, TheSkipQuestionLiesAboveTheVeilAndItsYesSkipsTheGuide) {
    pointAt({320, 300});
    // The tip's skip button asks before it acts. That question has to lie above the veil, or the
    // taps on its answers would never reach it.
    tap(mask()->floatTip()->skipButton());
    runFor(0.5);
    screenshot("guide/skip_question");
    ASSERT_TRUE(shows(Language::get("ug1222")));
    tap(Language::get("ug102"));
    runFor(0.5);
    EXPECT_TRUE(isRunning()) << "cancelled";

    // Cancelling closed the question, so it has to be called up once more before it can be
    // answered with yes.
    tap(mask()->floatTip()->skipButton());
    runFor(0.5);
    tap(Language::get("ug101"));
    runFor(0.5);
    EXPECT_FALSE(isRunning());
}

TEST_F(GuideWidgetsTest, ATipBoxWithItsSkipOffOnlyCloses) {
    bool closed = false;
    const auto box = GuideTipBox::show(Language::get("ug_guide_2_world"), {this, [&] { closed = true; }});
    runFor(0.5);
    screenshot("guide/tip_box");
    // Switching the skip off greys the button but leaves it tappable: the tap then closes the tip
    // and runs its callback, without the question whether to skip.
    box->setSkipButtonState(false);
    EXPECT_TRUE(box->skipButton()->getIsGray());
    tap(box->skipButton());
    runFor(0.5);
    EXPECT_FALSE(shows(Language::get("ug1222")));
    EXPECT_TRUE(closed);
}

TEST_F(GuideWidgetsTest, ATipBoxSkipClosesTheTipAndSkips) {
    const auto box = GuideTipBox::show(Language::get("ug_guide_2_world"));
    runFor(0.5);
    // With the skip left on, the same tap brings up the question. Its yes ends the guide, and the
    // tip box must be gone as well.
    tap(box->skipButton());
    runFor(0.5);
    tap(Language::get("ug101"));
    runFor(1);
    EXPECT_FALSE(isRunning());
    EXPECT_TRUE(all<GuideTipBox>().empty());
}

TEST_F(GuideWidgetsTest, AHandedOverEndIsPassedOnWhenTheStepDoesNotWaitForIt) {
    bool ran = false;
    // The running step has no listener for this event. The callback runs within the call itself,
    // as no frame passes before the check; otherwise whatever waits for that end would hang.
    handOver(EVT_CHAPTER_FIGHT_COMPLETE, {this, [&] { ran = true; }});
    EXPECT_TRUE(ran);
}

TEST_F(GuideWidgetsTest, AResetLetsGoOfTheStepsItStarted) {
    // A weak pointer does not keep the step alive, so it expires only if the reset gives up the
    // last hold on it.
    const std::weak_ptr<AbstractGuideStep> started = guideMgr->runningStep();
    ASSERT_FALSE(started.expired());
    guideMgr->reset();
    EXPECT_TRUE(started.expired());
}

TEST_F(GuideWidgetsTest, WithTheControlsLoggedItNamesTheNearestButtonThatTheVeilKeepsAnotherOfTheSameWindowFirst) {
    // Switched on before the pointing, because the line is written when the arrow arrives, and off
    // again afterwards so that later tests do not log their controls.
    setLogsControls(true);
    // The target in a row of a panel; a button of that panel farther off, and one of the scene's own nearer.
    const auto panel = scene().add<Layout>(Size{640, 300});
    const auto row = panel->add<Layout>(Size{640, 100});
    // Hides the fixture's button, so that it is no candidate for the button named beside the
    // target.
    target->setVisible(false);
    const auto inRow = row->add<Button>("Target", ButtonType::Blue);
    inRow->setPosition({320, 50});
    const auto sameWindow = panel->add<Button>("Other", ButtonType::Blue);
    sameWindow->setName("sameWindow");
    sameWindow->setPosition({560, 250});
    const auto nearer = scene().add<Button>("Nearer", ButtonType::Blue);
    nearer->setName("nearer");
    nearer->setPosition({320, 420});
    int pressed = 0;
    sameWindow->onClick(&scene(), [&] { ++pressed; });
    guideMgr->hollowTriggerUI(inRow, {.floatTipText = "Tap here"});
    runFor(1);
    setLogsControls(false);

    const Vec2 middle = sameWindow->getWorldBox().centre();
    const std::string beside =
        fmt::format("\t<Guide>: beside it stands sameWindow at {:.0f},{:.0f}", middle.x, middle.y);
    ASSERT_THAT(log.lines(), testing::Contains(testing::EndsWith(beside)))
        << "not the tip's own skip, nor a button of another window";
    // The named button stands in plain sight, but the opening lies over another one, so a tap on
    // it must press nothing.
    tap(middle);
    EXPECT_EQ(pressed, 0) << "the veil keeps the finger from it";
}

// A control whose row stands mostly beyond its list's view takes a touch only where it shows: the veil opens there, and
// a finger goes in where it opens.
TEST_F(GuideWidgetsTest, AControlMostlyBeyondItsListsViewIsPointedAtWhereItShows) {
    const auto view = scene().add<Layout>(Size{640, 200});
    view->setPosition({0, 300});
    // Clipping is what limits the row: without it the whole button would show and take touches.
    view->setClippingEnabled(true);
    target->setVisible(false);
    const auto row = view->add<Button>("Target", ButtonType::Blue);
    const double height = row->getWorldBox().height;
    // Its middle beyond the view's top, a third of it inside.
    row->setPosition({320, 200 + height / 6});
    int pressed = 0;
    row->onClick(&scene(), [&] { ++pressed; });
    guideMgr->hollowTriggerUI(row, {.floatTipText = "Tap here"});
    runFor(1);
    // Stays empty if no line tells a place, which the check after the loop reports.
    std::optional<Vec2> pointed;
    for (const std::string& line : log.lines()) {
        const auto at = line.find("<Guide>: points at ");
        int x = 0;
        int y = 0;
        // A result of 2 means that both numbers were read; a line with anything else in their
        // place is passed over.
        if (at != std::string::npos && std::sscanf(line.c_str() + at, "<Guide>: points at %d,%d", &x, &y) == 2)
            pointed = Vec2{static_cast<double>(x), static_cast<double>(y)};
    }
    ASSERT_TRUE(pointed) << "the guide tells where a finger goes in";
    EXPECT_LE(pointed->y, view->getWorldBox().top()) << "within the view";
    // The place that is told must lie in the opening, or a finger put there would meet the veil.
    EXPECT_TRUE(mask()->isInHole(*pointed));
    tap(*pointed);
    EXPECT_EQ(pressed, 1);
}

// The arrow points at the same part of such a control, not at the part that the list's view hides, from whichever side
// it stands.
TEST_F(GuideWidgetsTest, TheArrowPointsAtThePartOfTheControlWithinItsListsView) {
    const auto view = scene().add<Layout>(Size{640, 200});
    view->setPosition({0, 700});
    // The view spans y 700 to 900 and cuts off whatever of the row lies below 700.
    view->setClippingEnabled(true);
    target->setVisible(false);
    const auto row = view->add<Button>("Target", ButtonType::Blue);
    const double height = row->getWorldBox().height;
    // Its middle beyond the view's bottom, a third of it inside; high on the screen, where the arrow stands below it.
    row->setPosition({320, -height / 6});
    guideMgr->hollowTriggerUI(row, {.floatTipText = "Tap here"});
    runFor(1);
    const auto placing = mask()->arrowPlacing();
    ASSERT_TRUE(placing) << "the arrow is placed";
    const Rect sight = view->getWorldBox();
    const Rect box = row->getWorldBox();
    // What shows runs from the view's lower edge up to the row's top. For a row 90 high the middle
    // lies at 685 and the top at 730, so the part from 700 to 730 is left.
    const Rect shown{box.x, sight.y, box.width, box.top() - sight.y};
    const auto [point, rotation] = *placing;
    // From above, the arrow's point meets the upper edge of the shown part; from below, its lower
    // edge, which is the view's edge and not the hidden bottom of the row.
    if (rotation == 0 || rotation == 180) {
        EXPECT_NEAR(point.y, rotation == 0 ? shown.top() : shown.y, 1) << "the arrow's point meets the shown part";
    } else {
        EXPECT_NEAR(point.y, shown.centre().y, 1) << "the arrow points across at the shown part's middle";
    }
    EXPECT_GE(point.y, sight.y - 1) << "within the view";
}

// So does the circle of a row that stands mostly beyond the view: it turns around the part that shows.
TEST_F(GuideWidgetsTest, TheCircleTurnsAroundThePartOfTheControlWithinItsListsView) {
    const auto view = scene().add<Layout>(Size{640, 200});
    view->setPosition({0, 700});
    view->setClippingEnabled(true);
    target->setVisible(false);
    const auto row = view->add<Button>("Target", ButtonType::Blue);
    const double height = row->getWorldBox().height;
    // The middle lies a sixth of the height below the view's edge and the top a half above the
    // middle, so a third of the row shows.
    row->setPosition({320, -height / 6});
    guideMgr->hollowTriggerUI(row, {.circleInfo = GuidePointer::Circle{{0, 10}, 0.5}});
    runFor(1);
    const auto circle = mask()->circle();
    ASSERT_TRUE(circle && circle->isVisible());
    const Rect sight = view->getWorldBox();
    const Rect box = row->getWorldBox();
    const Rect shown{box.x, sight.y, box.width, box.top() - sight.y};
    EXPECT_NEAR(circle->getPosition().x, shown.centre().x, 1);
    // With a row 90 high the part from 700 to 730 shows; its middle is 715 and the circle stands
    // at 725. Around the whole row it would stand at 695.
    EXPECT_NEAR(circle->getPosition().y, shown.centre().y + 10, 1) << "around the shown part, not the whole row";
}

// A list's view that grows, or that its window moves while the row keeps its place on the screen, shows another part of
// the control: the opening and the circle follow that part, not the one shown before.
TEST_F(GuideWidgetsTest, TheOpeningAndTheCircleFollowAViewThatChangesWhileTheControlKeepsStill) {
    // A way of showing more of the row without moving it on the screen, so that following the
    // control's place alone would miss it.
    struct Change {
        const char* what;
        std::function<void(Layout& view, Node& row, double height)> apply;
    };
    const std::vector<Change> changes{
        {"the view grows over the whole row",
         [](Layout& view, Node&, double height) {
             // The row's top is two thirds of its height above the old edge at 200, so raising the
             // edge by a whole height uncovers all of it.
             view.setContentSize({640, 200 + height});
         }},
        {"the view moves up and its row is held where it was",
         [](Layout& view, Node& row, double height) {
             // The row is a child of the view and would rise with it; taking the same half height
             // off its own position keeps it still on the screen. The shown part grows from a
             // third to five sixths.
             view.setPosition(view.getPosition() + Vec2{0, height / 2});
             row.setPosition(row.getPosition() - Vec2{0, height / 2});
         }},
    };
    target->setVisible(false);
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const auto view = scene().add<Layout>(Size{640, 200});
        view->setPosition({0, 300});
        view->setClippingEnabled(true);
        const auto row = view->add<Button>("Target", ButtonType::Blue);
        const double height = row->getWorldBox().height;
        // A third of it inside the view, its middle beyond the view's top.
        row->setPosition({320, 200 + height / 6});
        int pressed = 0;
        row->onClick(&scene(), [&] { ++pressed; });
        guideMgr->hollowTriggerUI(row, {.circleInfo = GuidePointer::Circle{{0, 10}, 0.5}});
        runFor(1);
        const Rect box = row->getWorldBox();
        // Beyond the view's top, within what either change shows.
        const Vec2 hidden{box.centre().x, view->getWorldBox().top() + height / 4};
        ASSERT_FALSE(mask()->isInHole(hidden)) << "the veil keeps what the view hides";

        change.apply(*view, *row, height);
        runFor(1);
        // Makes sure that only the view has changed; otherwise a veil that merely follows the
        // control could pass.
        ASSERT_EQ(row->getWorldBox(), box) << "the control keeps still";
        // The shown part ends at the row's own top or at the view's, whichever is lower: the first
        // after the view has grown, the second after it has moved.
        const Rect shown{box.x, box.y, box.width, std::min(box.top(), view->getWorldBox().top()) - box.y};
        ASSERT_EQ(mask()->getHollowAreas().size(), 1U);
        // The opening is a list of corner points, so its extent is found by widening a box from
        // the first point over all the others.
        Vec2 low = mask()->getHollowAreas().front().front();
        Vec2 high = low;
        for (const Vec2 point : mask()->getHollowAreas().front()) {
            low = {std::min(low.x, point.x), std::min(low.y, point.y)};
            high = {std::max(high.x, point.x), std::max(high.y, point.y)};
        }
        EXPECT_NEAR(low.y, shown.y, 1) << "the opening begins where the control shows";
        EXPECT_NEAR(high.y, shown.top(), 1) << "the opening reaches as far as the control shows";
        const auto circle = mask()->circle();
        ASSERT_TRUE(circle && circle->isVisible());
        EXPECT_NEAR(circle->getPosition().y, shown.centre().y + 10, 1) << "around the part that shows now";
        tap(hidden);
        EXPECT_EQ(pressed, 1) << "a finger goes in where the control shows now";
        // Closes the opening first, so that removing the view is not met as the loss of a control
        // still being followed.
        guideMgr->showHollowMask();
        // The row's click refers to this round's `pressed`, so the row has to go before the round
        // ends.
        view->removeFromParent();
    }
}

}  // namespace
}  // namespace morvask::test
