/*
 * Tests the home page: switching between its views, making way for windows, the bottom bar's
 * scrolling, and the start of the guide. The views are minimal classes that carry a name, made by
 * factories which a test may replace before it enters the page. Most tests call enter(), drive the
 * page by taps or through HomePageLink, and then read shown(), which names the views and bars now
 * on the screen. A second fixture turns on the logging of controls and checks the lines written
 * after a touch has come to rest.
 */
#include "screens/home/home_page_scene.h"

#include <gmock/gmock.h>

#include <algorithm>
#include <ranges>

#include "engine/widgets/scroll_view.h"
#include "game/player/player_instance.h"
#include "screens/common/abstract_window.h"
#include "screens/common/controls_log.h"
#include "screens/common/guide/abstract_guide_step.h"
#include "screens/common/guide/home_guide.h"
#include "screens/common/home_open_window_manager.h"
#include "screens/common/routes/activities_routes.h"
#include "screens/common/routes/tasks_routes.h"
#include "services/language.h"
#include "support/screen_test.h"
#include "ui/windows/buttons_in_sight.h"
#include "ui/windows/scene_manager.h"

namespace morvask::test {
namespace {

using Message = HomePageLink::noticeMessage;
using Cell = std::pair<int, int>;

struct PlainArea : HomeAreaView {
    // The name is what shown() and find() look for, so it has to match the one in the list there.
    explicit PlainArea(const char* name) : HomeAreaView{visibleSize()} { setName(name); }
    void setHomeBaseMoveEnable(bool) override {}
    void excutMove(Vec2) override {}
};

struct PlainWorld : HomeWorldView {
    Handle<Node> getMapNode(int, int) const override { return {}; }
    void setIsScrollable(bool) override {}
    PlainWorld() { setName("world"); }
    // Records the cell instead of moving a map, so a test can read where the page sent the world
    // view.
    void gotoPosition(int x, int y) override { centre = {x, y}; }
    Cell centre;
};

struct PlainWorldBar : HomeWorldBar {
    PlainWorldBar() { setName("worldBar"); }
    void setCurrentPos(int, int) override {}
};

struct PlainSceneWindow : AbstractWindow {
    PlainSceneWindow() : AbstractWindow{"PlainSceneWindow", 1} {}
};

// Does nothing on start, so the guide stays at this step and only its making can be observed.
struct IdleStep : AbstractGuideStep {
    void start() override {}
};

class HomePageSceneTest : public ScreenTest {
protected:
    // Hands over the factories as they are now, so changes to views must come before this call.
    // The two seconds let the page settle, but the entry effect counts as ended only when its
    // event is dispatched.
    void enter() {
        SceneManager::get().switchTo<HomePageScene>(views);
        runFor(2);
    }

    static HomePageLink& home() { return HomePageLink::get(); }

    /// The views and top bars on the screen.
    std::string shown() const {
        // Names come in the fixed order of the list, each followed by a space, hence the trailing
        // space in the expected strings. The result is empty when nothing of the page is in the
        // scene.
        std::string names;
        for (const char* name : {"base", "outSide", "world", "topBar", "worldBar"}) {
            if (scene().findChild(name)) names += fmt::format("{} ", name);
        }
        return names;
    }

    HomeViewFactories views{.base = [] { return make<PlainArea>("base"); },
                            .outSide = [] { return make<PlainArea>("outSide"); },
                            .world = [] { return make<PlainWorld>(); },
                            .worldBar = [] { return make<PlainWorldBar>(); }};
};

TEST_F(HomePageSceneTest, TheSwitchTogglesBaseAndWorldAndLeadsBackFromOutside) {
    enter();
    EXPECT_EQ(shown(), "base topBar ");
    // Kept to be compared at the end: the base must be the same node after all the switching. The
    // outside area is treated differently, and its handle must be empty once it has been left.
    const auto base = find("base");

    home().switchViewToOutSide();
    EXPECT_EQ(shown(), "outSide topBar ");
    const auto outSide = find("outSide");
    tap("uiSwitchBtn");
    EXPECT_EQ(shown(), "base topBar ");
    EXPECT_FALSE(outSide);

    tap("uiSwitchBtn");
    EXPECT_EQ(shown(), "world worldBar ");
    EXPECT_EQ(textOf("uiSwitchBtn"), Language::get("uy155"));
    // The first visit centres the world on the player's own position. The move to (7, 9) must then
    // outlast a trip outside, so the way back may not centre on the player again.
    EXPECT_EQ(find<PlainWorld>("world")->centre, PlayerInstance::get().getWorldPosition());
    home().gotoWorldPosition(7, 9);

    home().switchViewToOutSide();
    EXPECT_EQ(shown(), "outSide topBar ");
    // The switch leads back to the view that was left for the outside: the base the first time,
    // the world this time.
    tap("uiSwitchBtn");
    EXPECT_EQ(find<PlainWorld>("world")->centre, Cell(7, 9));
    tap("uiSwitchBtn");
    EXPECT_EQ(find("base"), base);
}

TEST_F(HomePageSceneTest, AnOutsideAreaThatFailsLeavesTheWayBack) {
    // The return type is written out because a body that only throws would be deduced as void,
    // which does not fit the factory.
    views.outSide = []() -> std::shared_ptr<HomeAreaView> { throw std::runtime_error{"no ground"}; };
    enter();
    log.expectError("InitOutSideErr");
    home().switchViewToOutSide();
    // The top bar must stay although there is no view below it, since it holds the button that
    // leads back.
    EXPECT_EQ(shown(), "topBar ");
    tap("uiSwitchBtn");
    EXPECT_EQ(shown(), "base topBar ");
}

TEST_F(HomePageSceneTest, WindowsTakeTheContainerOffAndTheLastOneBringsItBackAsItWas) {
    enter();
    const auto list = find<ScrollView>("uiBottomButtonList");
    drag(list, {-150, 0});
    runFor(1);
    const Vec2 scrolled = list->getInnerContainerPosition();
    // Stops the test if the drag did not move the list, as an unscrolled bar would make the
    // comparison at the end meaningless.
    ASSERT_LT(scrolled.x, 0);

    // Two windows are opened so that closing one still leaves one: the page must stay away until
    // the last has gone.
    openWindow<PlainSceneWindow>();
    openWindow<PlainSceneWindow>();
    // Changed while the page is off the stage, so the label has to catch up when it returns.
    PlayerInstance::get().setDiamond(4321);
    WindowManager::pop();
    runFor(1);
    EXPECT_EQ(shown(), "");

    WindowManager::pop();
    EXPECT_EQ(shown(), "base topBar ");
    runFor(1);
    EXPECT_EQ(list->getInnerContainerPosition(), scrolled);
    EXPECT_EQ(textOf("diamondNum"), "4321");
}

TEST_F(HomePageSceneTest, TheBottomBarComesToRestWithWholeButtonsAtItsEnds) {
    enter();
    const auto list = find<ScrollView>("uiBottomButtonList");
    const Rect bar = list->getWorldBox();
    // Names the button that crosses the bar's left edge, or gives an empty string if none does.
    // One unit of tolerance absorbs rounding: with the edge at 0, a button from -20 to 60 is cut,
    // while one from -80 to 0.5 counts as outside.
    const auto cutAtTheLeft = [&]() -> std::string {
        for (const auto& button : list->getInnerContainer()->getChildren()) {
            const Rect box = button->getWorldBox();
            if (box.x < bar.x - 1 && box.right() > bar.x + 1) return button->getName();
        }
        return "";
    };
    // The drags go both ways and end at arbitrary places, so the bar has to settle by itself onto
    // a button's edge.
    for (const double distance : {-130.0, -50.0, 70.0}) {
        SCOPED_TRACE(distance);
        drag(list, {distance, 0});
        runFor(1);
        EXPECT_EQ(cutAtTheLeft(), "");
    }
    // Far enough to reach the end of the list, where the last button must fit at the right without
    // the first visible one being cut at the left.
    fling(list, {-2000, 0});
    runFor(2);
    EXPECT_EQ(cutAtTheLeft(), "");
    EXPECT_LE(find("uiSetBtn")->getWorldBox().right(), bar.right() + 1) << "the last button shows whole at the end";
}

TEST_F(HomePageSceneTest, LeavingUnderAWindowFreesEverything) {
    // Counted before the page exists. The world, the kept base and the container that the window
    // took off the stage all have to be gone for the number to match again.
    const int nodes = Node::liveCount();
    enter();
    home().switchViewToWorld();
    openWindow<PlainSceneWindow>();
    SceneManager::get().switchTo<Scene>();
    runFor(1);
    EXPECT_EQ(Node::liveCount(), nodes);
    EXPECT_EQ(HomePageLink::find(), nullptr);
}

TEST_F(HomePageSceneTest, TheTapMaskBlocksTheBarsUntilTheWindowIsDue) {
    int opened = 0;
    routeTable.bind<routes::Tasks>([&] { ++opened; });
    enter();
    const Vec2 button = find("task")->getWorldBox().centre();
    // The mask is asked for twice, yet one openWindow event must be enough to let taps through
    // again.
    home().addOpenBldMask();
    home().addOpenBldMask();
    tap(button);
    EXPECT_EQ(opened, 0);
    home().dispatchEvent(Message::openWindow);
    tap(button);
    EXPECT_EQ(opened, 1);
}

TEST_F(HomePageSceneTest, ATappedPictureDarkensAndComesBackToItsOwnColourBeforeItsWindowOpens) {
    int opened = 0;
    routeTable.bind<routes::LuckyLottery>([&] { ++opened; });
    enter();
    // Differs from white, so a picture that was merely reset to white would not pass.
    constexpr Color kOwnColour{200, 180, 160};
    const auto picture = find("base")->add<Layout>(Size{10, 10});
    picture->setColor(kOwnColour);
    HomeOpenWindowManager::openBuilding(fixedBldLocation::wish, picture);
    // At 0.25 seconds the picture is dark and nothing has opened; by 0.55 it has its colour back
    // and the route has been called once.
    runFor(0.25);
    EXPECT_EQ(picture->getColor(), Color(120, 120, 120));
    EXPECT_EQ(opened, 0);
    runFor(0.3);
    EXPECT_EQ(picture->getColor(), kOwnColour);
    EXPECT_EQ(opened, 1);
}

TEST_F(HomePageSceneTest, TheGuideStartsWhenTheEntryEffectHasEnded) {
    int made = 0;
    const auto step = [&]() -> std::shared_ptr<AbstractGuideStep> {
        ++made;
        return std::make_shared<IdleStep>();
    };
    guideMgr.emplace(std::vector<BGMgr::Step>{{step}});
    guideMgr->init(1);
    enter();
    // Until the entry effect has ended, a tap on the switch must have no effect, so the base is
    // still shown.
    tap(find("uiSwitchBtn")->getWorldBox().centre());
    EXPECT_EQ(shown(), "base topBar ");
    EXPECT_EQ(made, 0);
    // The button is registered with the guide before the first step is made, so a step can find it
    // as soon as it starts.
    EXPECT_EQ(guideMgr->getRegedObj(guide::TGR_HOMEPAGE_TASK_BUTTON), find("task"));

    home().dispatchEvent(Message::enterEffectComplete);
    EXPECT_EQ(made, 1);
}

TEST_F(HomePageSceneTest, WhatAFirstTapOpensIsPreparedOnceOnTheFrameAfterTheEntryHasEnded) {
    int prepared = 0;
    views.prepareWindows = [&] { ++prepared; };
    enter();
    // The event itself must not run the preparation; it follows in the next frame, which step()
    // runs. A second event must not repeat it.
    home().dispatchEvent(Message::enterEffectComplete);
    EXPECT_EQ(prepared, 0);
    step();
    EXPECT_EQ(prepared, 1);
    home().dispatchEvent(Message::enterEffectComplete);
    runFor(1);
    EXPECT_EQ(prepared, 1);
}

/// With the controls logged, for a tool that plays the game from outside.
class LoggedHomePageTest : public HomePageSceneTest {
protected:
    // The setting outlives the fixture object, so the destructor turns it off again for the tests
    // that follow.
    LoggedHomePageTest() { setLogsControls(true); }
    ~LoggedHomePageTest() override { setLogsControls(false); }

    /// The lines from the last release to its rest, once it has come.
    std::vector<std::string> toRest(std::size_t before) {
        const auto rests = [&] {
            return std::any_of(log.lines().begin() + static_cast<long>(before), log.lines().end(),
                               [](const std::string& line) { return line.find("comes to rest") != line.npos; });
        };
        for (int frame = 0; frame < 600 && !rests(); ++frame) step();
        EXPECT_TRUE(rests());
        return {log.lines().begin() + static_cast<long>(before), log.lines().end()};
    }

    /// The buttons of the bars that the lines last tell of; empty when they tell of none.
    static std::string barButtons(const std::vector<std::string>& lines) {
        // Searches from the end, because the bars may be logged more than once and only the latest
        // positions hold.
        for (const auto& line : lines | std::views::reverse) {
            if (line.find("<HomePageManager>: the home page has buttons at ") != line.npos) return line;
        }
        return {};
    }

    ControlsLog controls;
};

TEST_F(LoggedHomePageTest, ATapsRestTellsWhereTheBarsButtonsStandOnceTheBottomBarHasGlidedToAStop) {
    enter();
    const auto list = find<ScrollView>("uiBottomButtonList");
    std::size_t before = log.lines().size();
    tap(Vec2{320, 480});
    const std::string atFirst = barButtons(toRest(before));
    EXPECT_THAT(atFirst, testing::AllOf(testing::HasSubstr("=uiSwitchBtn"), testing::HasSubstr("=uiChapterBtn"),
                                        testing::HasSubstr("=mainBtn"), testing::HasSubstr("=task")));
    EXPECT_THAT(atFirst, testing::Not(testing::HasSubstr("=uiSetBtn"))) << "beyond the bottom bar's edge";

    before = log.lines().size();
    fling(list, {-300, 0});
    const std::vector<std::string> flung = toRest(before);
    const Vec2 atRest = list->getInnerContainerPosition();
    // Runs on for a second after the rest was logged: a list still gliding at that moment would
    // have moved on.
    runFor(1);
    EXPECT_EQ(list->getInnerContainerPosition(), atRest) << "the fling's rest waits for the end of its glide";
    EXPECT_THAT(barButtons(flung), testing::HasSubstr("=uiSetBtn"));

    openWindow<PlainSceneWindow>();
    // Taken after the window has opened, so lines about the bars from before it cannot be found by
    // the check.
    before = log.lines().size();
    tap(Vec2{320, 480});
    EXPECT_EQ(barButtons(toRest(before)), "") << "a window covers the bars";
}

}  // namespace
}  // namespace morvask::test
