// The guide's task rewards, its march to a resource point that only the client knows, and the march's recall.

#include "engine/scene/director.h"
#include "game/tasks/task_manager.h"
#include "game/world/army_task_queue_manager.h"
#include "game/world/world_map_mgr.h"
#include "game/world/world_texts.h"
#include "journeys/guide_tip_checks.h"
#include "journeys/home_journey.h"
#include "net/request_layer.h"
#include "protocol/guide/guide_messages.h"
#include "protocol/tasks/task_messages.h"
#include "protocol/world/march_messages.h"
#include "rules/campaign/campaign_progress.h"
#include "screens/common/guide/army_guide.h"
#include "screens/common/guide/bg_mgr.h"
#include "screens/common/guide/home_guide.h"
#include "screens/common/guide/tasks_guide.h"
#include "screens/common/guide/world_guide.h"
#include "screens/common/home_page_link.h"
#include "screens/common/home_views.h"
#include "screens/common/routes/vip_routes.h"
#include "screens/common/tabbed_window.h"
#include "screens/guide/guide_texts.h"
#include "services/language.h"
#include "support/looks.h"
#include "ui/popups/mui_alter.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

using namespace guide;
constexpr std::int64_t kGuideMarch = WorldMapMgr::ARMY_QUEUE_ITEM_ID;

/// What the guide's steps before the task rewards leave: two battles won, the centre upgraded four times and a plant
/// on each of the first three plots.
void afterTheBuildingSteps(devserver::Player& player) {
    for (const int battle : {1, 2}) campaign::setBattleFinished(player.record().battlesInfo, battle, 3);
    player.buildings()[fixedBldLocation::center].level = 5;
    player.buildings()[101] = {BuildingKind::SteelPlant, BuildingId{3}, 1, 101};
    player.buildings()[102] = {BuildingKind::OilPlant, BuildingId{4}, 1, 102};
    player.buildings()[103] = {BuildingKind::AluminiumPlant, BuildingId{5}, 1, 103};
}

class GuideMapJourney : public HomeJourney {
protected:
    /// A new guest who begins the guide at that step, its first tip shown.
    void playFrom(int step, PixelSize screen = kShortScreen) {
        server.newPlayersMeetTheGuide(step);
        play(screen);
        runFor(1);
    }

    /// The connection drops while the guide runs: the player is told, and logs in again.
    void loseConnection() {
        server->dropConnections();
        runUntil("the alert of the lost connection", [&] { return !all<MUIAlter>().empty(); });
        runFor(0.5);
        tap("uiConfirmButton");
        waitForLoginView();
        enterGame();
        runFor(1);
    }

    int savedIndex() {
        sync();
        int index = 0;
        onServer([&](devserver::Context context) { index = devserver::Player{context}.profile().guideIndex; });
        return index;
    }

    static GuideHollowMask* mask() {
        const auto shown = BGMgr::get().getHollowMask();
        return shown && shown->getParent() ? shown.get() : nullptr;
    }
    /// The middle of the mask's one hole.
    static std::optional<Vec2> hole() {
        GuideHollowMask* shown = mask();
        if (!shown || shown->getHollowAreas().size() != 1) return std::nullopt;
        const HollowMask::Polygon& points = shown->getHollowAreas().front();
        Vec2 sum;
        for (const Vec2 point : points) sum = sum + point;
        return sum / static_cast<double>(points.size());
    }

    /// Waits until the mask has its hole over the control, and taps there.
    void follow(const Handle<Node>& control, std::string_view what) {
        runUntil(fmt::format("the guide pointing at {}", what),
                 [&] { return control && hole() && control->getWorldBox().contains(*hole()); });
        EXPECT_TRUE(mask()->arrow()->isVisible()) << what;
        tap(*hole());
        runFor(1);
    }
    void follow(Trigger trigger) { follow(BGMgr::get().getRegedObj(trigger), fmt::format("trigger {}", trigger.id)); }

    /// The adviser's word is shown; a tap anywhere closes it.
    void readTip(const char* key) {
        runUntil(fmt::format("the tip {}", key), [&] { return shows(Language::get(key)); });
        runFor(0.5);
        tap(Vec2{320, 300});
        runFor(1);
    }

    /// Taps beside the hole, where the screen would answer without the mask.
    void tapBesideHole(Vec2 beside) {
        ASSERT_TRUE(hole());
        tap(*hole() + beside);
        runFor(1);
    }

    void skipFromTip() {
        tap("guideSkip");
        runFor(0.5);
        EXPECT_TRUE(shows(Language::get("ug1222")));
        tap("uiConfirmButton");
        runFor(1);
    }

    static std::string topWindow() {
        const auto top = WindowManager::getCurrentWindow();
        return top ? top->getClassName() : "";
    }
    /// After a skip: the base on show, and no march of the guide's that could be recalled. The guide goes on to the
    /// commander's name, which skipping does not pass over.
    void expectPlainHomePage() {
        runFor(3);
        EXPECT_TRUE(shows(Language::get("ug1217")));
        EXPECT_FALSE(mask());
        EXPECT_EQ(view(), HomeView::Base);
        EXPECT_FALSE(guideMarch());
        EXPECT_TRUE(findAll("armyTask").empty()) << "the home page shows no march";
        EXPECT_EQ(server.count<protocol::Withdraw>(), 0);
    }
    static HomeView view() { return HomePageLink::get().getSwitchView(); }
    static const ArmyTaskQueueItem* guideMarch() { return ArmyTaskQueueManager::get().find(kGuideMarch); }
    static Handle<Node> pointNode() {
        const std::optional<MapCell> cell = WorldMapMgr::get().getGuideNodePosition();
        auto* world = dynamic_cast<HomeWorldView*>(BGMgr::get().getRegedObj(TGR_WORLD_MAP_VIEW).get());
        return cell && world ? world->getMapNode(cell->x, cell->y) : nullptr;
    }
};

TEST_F(GuideMapJourney, ThreeRewardsAreClaimedAndTheFirstReplySavesTheNextStep) {
    playFrom(11);
    EXPECT_TRUE(shows(Language::get(texts::guide::kTasksPayWell)));
    change(afterTheBuildingSteps);
    loseConnection();
    EXPECT_EQ(savedIndex(), 11);

    readTip(texts::guide::kTasksPayWell);
    tapBesideHole({0, -120});
    EXPECT_EQ(WindowManager::getLength(), 0) << "the tap beside the hole reached nothing";
    follow(TGR_HOMEPAGE_TASK_BUTTON);
    for (int claim = 1; claim <= 3; ++claim) {
        SCOPED_TRACE(claim);
        follow(TGR_TASK_WINDOW_FINISH_BUTTON);
        sync();
        EXPECT_EQ(server.count<protocol::FinishTask>(), claim);
        EXPECT_FALSE(mask()) << "the reward's pop-up closes at a tap anywhere";
        tap(Vec2{320, 100});
        runFor(1);
        EXPECT_EQ(savedIndex(), 12);
    }
    EXPECT_EQ(server.count<protocol::SetGuideStepIndex>(), 1);
    follow(TGR_WINDOW_CLOSE_BUTTON);
    EXPECT_EQ(WindowManager::getLength(), 0);
    EXPECT_TRUE(shows(Language::get(texts::guide::kCaptureResourcePoint))) << "the march is next";
}

TEST_F(GuideMapJourney, ARefusedClaimCountsAsOneAndLeavesTheButtonToTap) {
    playFrom(11);
    change(afterTheBuildingSteps);
    loseConnection();
    readTip(texts::guide::kTasksPayWell);
    follow(TGR_HOMEPAGE_TASK_BUTTON);
    follow(TGR_TASK_WINDOW_FINISH_BUTTON);
    tap(Vec2{320, 100});
    runFor(1);

    server.next<protocol::FinishTask>({.refusal = ReturnCode::UNKNOW_ERROR});
    follow(TGR_TASK_WINDOW_FINISH_BUTTON);
    sync();
    EXPECT_FALSE(mask()) << "no reward comes, and the window is free";
    tap("uiConfirmButton");  // the refusal's word
    runFor(1);
    tap(BGMgr::get().getRegedObj(TGR_TASK_WINDOW_FINISH_BUTTON));
    sync();
    tap(Vec2{320, 100});
    runFor(1);
    EXPECT_EQ(server.count<protocol::FinishTask>(), 3);
    follow(TGR_WINDOW_CLOSE_BUTTON);
    EXPECT_EQ(WindowManager::getLength(), 0);
}

TEST_F(GuideMapJourney, AClaimWhoseReplyNeverComesLeavesTheButtonToTapOnceItIsGivenUp) {
    playFrom(11);
    change(afterTheBuildingSteps);
    loseConnection();
    readTip(texts::guide::kTasksPayWell);
    follow(TGR_HOMEPAGE_TASK_BUTTON);

    server.next<protocol::FinishTask>({.drop = true});
    follow(TGR_TASK_WINDOW_FINISH_BUTTON);
    runFor(RequestLane::kGiveUpSeconds - 3);
    EXPECT_TRUE(mask() && mask()->getHollowAreas().empty()) << "the claim still stands, behind the whole veil";
    runFor(4);
    EXPECT_FALSE(mask()) << "the claim has been given up, and the window is free";
    tap("uiConfirmButton");  // the word that the server is slow
    runUntil("the finish button",
             [] { return static_cast<bool>(BGMgr::get().getRegedObj(TGR_TASK_WINDOW_FINISH_BUTTON)); });
    tap(BGMgr::get().getRegedObj(TGR_TASK_WINDOW_FINISH_BUTTON));
    sync();
    tap(Vec2{320, 100});
    runFor(1);
    EXPECT_EQ(server.count<protocol::FinishTask>(), 2);
    EXPECT_EQ(savedIndex(), 12);
}

// While the mask is down for a reward's pop-up the window can be closed; the guide leads the player back to it for
// the claims left, where it pointed at a button that was gone and stood still.
TEST_F(GuideMapJourney, ATaskWindowClosedUnderARewardLeadsBackToItForTheClaimsLeft) {
    playFrom(11);
    change(afterTheBuildingSteps);
    loseConnection();
    readTip(texts::guide::kTasksPayWell);
    follow(TGR_HOMEPAGE_TASK_BUTTON);
    follow(TGR_TASK_WINDOW_FINISH_BUTTON);
    sync();
    WindowManager::pop();
    runFor(1);
    tap(Vec2{320, 100});  // the reward's pop-up
    runFor(1);
    EXPECT_EQ(WindowManager::getLength(), 0);
    follow(TGR_HOMEPAGE_TASK_BUTTON);
    for (int claim = 2; claim <= 3; ++claim) {
        SCOPED_TRACE(claim);
        follow(TGR_TASK_WINDOW_FINISH_BUTTON);
        sync();
        EXPECT_EQ(server.count<protocol::FinishTask>(), claim);
        tap(Vec2{320, 100});
        runFor(1);
    }
    follow(TGR_WINDOW_CLOSE_BUTTON);
    EXPECT_EQ(WindowManager::getLength(), 0);
    EXPECT_TRUE(shows(Language::get(texts::guide::kCaptureResourcePoint))) << "the march is next";
}

// A refused claim brings no reward, but the step waited for one: the task window closed after it was not led back to,
// and the player stood on the home page with neither veil nor pointer.
TEST_F(GuideMapJourney, ATaskWindowClosedAfterARefusedClaimLeadsBackToItForTheClaimsLeft) {
    playFrom(11);
    change(afterTheBuildingSteps);
    loseConnection();
    readTip(texts::guide::kTasksPayWell);
    follow(TGR_HOMEPAGE_TASK_BUTTON);
    server.next<protocol::FinishTask>({.refusal = ReturnCode::UNKNOW_ERROR});
    follow(TGR_TASK_WINDOW_FINISH_BUTTON);
    sync();
    tap("uiConfirmButton");  // the refusal's word
    runFor(1);
    EXPECT_EQ(savedIndex(), 12) << "a refused first claim saves as an answered one";
    tap(BGMgr::get().getRegedObj(TGR_WINDOW_CLOSE_BUTTON));
    runFor(1);
    ASSERT_EQ(WindowManager::getLength(), 0);
    follow(TGR_HOMEPAGE_TASK_BUTTON);
    for (int claim = 2; claim <= 3; ++claim) {
        SCOPED_TRACE(claim);
        follow(TGR_TASK_WINDOW_FINISH_BUTTON);
        sync();
        tap(Vec2{320, 100});
        runFor(1);
    }
    EXPECT_EQ(server.count<protocol::FinishTask>(), 3);
    follow(TGR_WINDOW_CLOSE_BUTTON);
    EXPECT_EQ(WindowManager::getLength(), 0);
    EXPECT_TRUE(shows(Language::get(texts::guide::kCaptureResourcePoint))) << "the march is next";
}

// Closed under the last reward, the window needs no close pointer: the step ends, where it pointed at a close button
// that was gone.
TEST_F(GuideMapJourney, ATaskWindowClosedUnderTheLastRewardEndsTheStep) {
    playFrom(11);
    change(afterTheBuildingSteps);
    loseConnection();
    readTip(texts::guide::kTasksPayWell);
    follow(TGR_HOMEPAGE_TASK_BUTTON);
    for (int claim = 1; claim <= 3; ++claim) {
        SCOPED_TRACE(claim);
        follow(TGR_TASK_WINDOW_FINISH_BUTTON);
        sync();
        if (claim == 3) WindowManager::pop();
        runFor(1);
        tap(Vec2{320, 100});
        runFor(1);
    }
    EXPECT_EQ(server.count<protocol::FinishTask>(), 3);
    EXPECT_EQ(WindowManager::getLength(), 0);
    EXPECT_TRUE(shows(Language::get(texts::guide::kCaptureResourcePoint))) << "the march is next";
}

// A row that shows a task not yet met leads to the task's place and claims nothing: with no met task left the claims
// end and the window's close is next, where the guide pointed at that row and the player stood behind its veil.
TEST_F(GuideMapJourney, WhenNoMetTaskIsLeftTheClaimsEndAndTheCloseIsNext) {
    playFrom(11);
    // The centre's first upgrade and the first hangar: two tasks met, and the next of each is not.
    change([](devserver::Player& player) { player.buildings()[fixedBldLocation::center].level = 2; });
    loseConnection();
    readTip(texts::guide::kTasksPayWell);
    follow(TGR_HOMEPAGE_TASK_BUTTON);
    int claims = 0;
    while (!TaskManager::get().getFinishedTask().empty()) {
        ASSERT_LT(++claims, 3) << "this player meets fewer than three tasks";
        follow(TGR_TASK_WINDOW_FINISH_BUTTON);
        sync();
        tap(Vec2{320, 100});
        runFor(1);
    }
    EXPECT_EQ(server.count<protocol::FinishTask>(), claims);
    follow(TGR_WINDOW_CLOSE_BUTTON);
    EXPECT_EQ(WindowManager::getLength(), 0);
    EXPECT_TRUE(shows(Language::get(texts::guide::kCaptureResourcePoint))) << "the march is next";
}

// A window opened over the task window while the veil was down for a reward covers the finish button: the guide leads
// back through that window's close key, where it pointed at the covered button and every tap met the window.
TEST_F(GuideMapJourney, AWindowOpenedOverTheTaskWindowUnderARewardIsClosedBeforeTheClaimsGoOn) {
    playFrom(11);
    change(afterTheBuildingSteps);
    loseConnection();
    readTip(texts::guide::kTasksPayWell);
    follow(TGR_HOMEPAGE_TASK_BUTTON);
    follow(TGR_TASK_WINDOW_FINISH_BUTTON);
    sync();
    open(routes::Vip{});
    runFor(1);
    ASSERT_EQ(topWindow(), "VIPWindow");
    tap(Vec2{320, 100});  // the reward's pop-up
    runFor(1);
    follow(TGR_WINDOW_CLOSE_BUTTON);
    EXPECT_EQ(topWindow(), "TaskWindow");
    for (int claim = 2; claim <= 3; ++claim) {
        SCOPED_TRACE(claim);
        follow(TGR_TASK_WINDOW_FINISH_BUTTON);
        sync();
        EXPECT_EQ(server.count<protocol::FinishTask>(), claim);
        tap(Vec2{320, 100});
        runFor(1);
    }
    follow(TGR_WINDOW_CLOSE_BUTTON);
    EXPECT_EQ(WindowManager::getLength(), 0);
    EXPECT_TRUE(shows(Language::get(texts::guide::kCaptureResourcePoint))) << "the march is next";
}

// The daily tab chosen while the veil was down for a reward hides the finish button: the guide leads back through the
// main tab, where it pointed at the hidden button and every tap met the daily page.
TEST_F(GuideMapJourney, TheDailyTabChosenUnderARewardLeadsBackThroughTheMainTab) {
    playFrom(11);
    change(afterTheBuildingSteps);
    loseConnection();
    readTip(texts::guide::kTasksPayWell);
    follow(TGR_HOMEPAGE_TASK_BUTTON);
    follow(TGR_TASK_WINDOW_FINISH_BUTTON);
    sync();
    auto* tasks = dynamic_cast<TabbedWindow*>(WindowManager::getCurrentWindow().get());
    ASSERT_TRUE(tasks);
    tasks->selectTab(2);
    runFor(1);
    tap(Vec2{320, 100});  // the reward's pop-up
    runFor(1);
    follow(tasks->findChild("tab1"), "the main tab");
    follow(TGR_TASK_WINDOW_FINISH_BUTTON);
    sync();
    EXPECT_EQ(server.count<protocol::FinishTask>(), 2);
}

// A tap while the veil was down in the claims may lead to the outside area, whose switch key leads back to the base,
// not to the world map: the march's step begins from the base, where its veil stood with no opening after that tap.
TEST_F(GuideMapJourney, TheMarchBeginsFromTheBaseWhenTheOutsideAreaIsOnShow) {
    playFrom(12);
    HomePageLink::get().switchViewToOutSide();
    runFor(1);
    readTip(texts::guide::kCaptureResourcePoint);
    follow(TGR_HOMEPAGE_SWITCH_BUTTON);
    EXPECT_EQ(view(), HomeView::World);
    follow(pointNode(), "the point");
    follow(TGR_WORLD_MAP_CELL_INFO_ATTACK_BUTTON);
}

TEST_F(GuideMapJourney, TheSquadMarchesOnThePointWithoutARequestAndComesHomeAfterARelogin) {
    playFrom(12);
    readTip(texts::guide::kCaptureResourcePoint);
    tapBesideHole({100, 0});
    EXPECT_EQ(view(), HomeView::Base);
    follow(TGR_HOMEPAGE_SWITCH_BUTTON);
    EXPECT_EQ(view(), HomeView::World);

    const auto [x, y] = PlayerInstance::get().getWorldPosition();
    EXPECT_EQ(WorldMapMgr::get().getGuideNodePosition(), (MapCell{x + 1, y + 1}));
    follow(pointNode(), "the point");
    EXPECT_TRUE(shows("Lv.2"));
    follow(TGR_WORLD_MAP_CELL_INFO_ATTACK_BUTTON);
    follow(TGR_ARMY_SET_FIGHT_BUTTON);  // the new player's aircraft stand on the board already
    ASSERT_TRUE(guideMarch());
    EXPECT_EQ(guideMarch()->status, MarchStatus::Outbound);
    EXPECT_EQ(savedIndex(), 13);
    EXPECT_EQ(server.count<protocol::SendArmy>(), 0);
    readTip(texts::guide::kSquadOnItsWay);
    EXPECT_EQ(guideMarch()->status, MarchStatus::Stationed);

    // Step 13 begins anew after the relogin: the same march collects, on the point that step 12 left.
    loseConnection();
    EXPECT_EQ(savedIndex(), 13);
    ASSERT_TRUE(guideMarch());
    EXPECT_EQ(guideMarch()->cell(), (MapCell{x + 1, y + 1}));
    readTip(texts::guide::kSquadFullyLoaded);
    follow(TGR_HOMEPAGE_ARMY_TASK_BUTTON);
    follow(TGR_ARMY_TASK_ITEM_1_BACK_BUTTON);
    EXPECT_EQ(savedIndex(), 14);
    EXPECT_EQ(guideMarch()->status, MarchStatus::Returning);
    follow(TGR_WINDOW_CLOSE_BUTTON);
    EXPECT_EQ(WindowManager::getLength(), 0);
    runFor(2);
    EXPECT_FALSE(guideMarch()) << "it has come home";
    EXPECT_TRUE(findAll("armyTask").empty()) << "and the home page shows no march";
    EXPECT_EQ(server.count<protocol::Withdraw>(), 0);
}

TEST_F(GuideMapJourney, AStartAtTheRecallMakesTheMarchCollectingOnAPointOfItsOwn) {
    playFrom(13);
    ASSERT_TRUE(guideMarch());
    EXPECT_EQ(guideMarch()->status, MarchStatus::Stationed);
    EXPECT_TRUE(WorldMapMgr::get().getGuideNodePosition());
    readTip(texts::guide::kSquadFullyLoaded);
    tapBesideHole({0, -120});
    EXPECT_EQ(WindowManager::getLength(), 0);
    follow(TGR_HOMEPAGE_ARMY_TASK_BUTTON);
    EXPECT_EQ(topWindow(), "ArmyWindow");
    EXPECT_TRUE(shows("Fully loaded"));
    EXPECT_FALSE(shows("0/0")) << "the march carries no aircraft, so no load stands over its bar";
}

TEST_F(GuideMapJourney, SkippingAfterTheAttackLeavesNoMarchToRecallNorAPoint) {
    playFrom(12);
    readTip(texts::guide::kCaptureResourcePoint);
    follow(TGR_HOMEPAGE_SWITCH_BUTTON);
    follow(pointNode(), "the point");
    follow(TGR_WORLD_MAP_CELL_INFO_ATTACK_BUTTON);
    follow(TGR_ARMY_SET_FIGHT_BUTTON);
    ASSERT_TRUE(guideMarch());
    runUntil("the tip after the attack", [&] { return shows(Language::get(texts::guide::kSquadOnItsWay)); });
    skipFromTip();
    expectPlainHomePage();
    EXPECT_FALSE(WorldMapMgr::get().getGuideNodePosition());
}

TEST_F(GuideMapJourney, SkippingTheRecallLeavesNoMarchToRecall) {
    playFrom(13);
    runUntil("the first tip", [&] { return shows(Language::get(texts::guide::kSquadFullyLoaded)); });
    skipFromTip();
    expectPlainHomePage();
}

/// Every tip and pointer of the three steps, in one language on one screen height.
class GuideMapGallery : public GuideMapJourney, public testing::WithParamInterface<Look> {
protected:
    void picture(const std::string& stage) {
        runFor(0.6);
        screenshot(where_ + "_" + stage);
        const std::string what = where_ + " " + stage;
        expectReadsWell(what);
        tip::expectTipInFromTheSides(what);
        // Under the close of the task list the tabs, the recommended task's header and keys and the rows' keys and
        // names leave no place within the arrow's reach.
        tip::expectTipByItsArrow(what, stage == "11_close" ? visibleSize().height / 2 : tip::kWithinReach);
        // A window covers the home page, which is then off the scene: neither drawn nor touched under it.
        if (WindowManager::getLength() > 0) {
            const auto& layers = Director::get().getRunningScene()->getChildren();
            EXPECT_TRUE(
                std::ranges::none_of(layers, [](const NodePtr& layer) { return layer->getName() == "homeContainer"; }))
                << what << ": the home page lies under " << WindowManager::getCurrentWindow()->getClassName();
        }
        // The task list leaves room for the close's tip beside its rows' names and headers; the march's row leaves
        // room for the close's skip beside its speed-up's price.
        if (stage == "11_close") tip::expectBubbleOffTheWindowsTexts(*this, what, kApartFromTexts);
        if (stage == "13_close") tip::expectSkipOffPictures(*this, what);
    }
    void pictureTip(const char* key, const std::string& stage) {
        runUntil(fmt::format("the tip {}", key), [&] { return shows(Language::get(key)); });
        picture(stage);
        readTip(key);
    }
    void pictureAndFollow(Trigger trigger, const std::string& stage) {
        const Handle<Node> control = BGMgr::get().getRegedObj(trigger);
        runUntil(fmt::format("the guide pointing at {}", stage),
                 [&] { return control && hole() && control->getWorldBox().contains(*hole()); });
        picture(stage);
        follow(control, stage);
    }

    /// Flush against a text, a tip reads as lying on its last letter.
    static constexpr double kApartFromTexts = 4;

    std::string where_;
};

TEST_P(GuideMapGallery, EveryTipAndPointerFits) {
    const auto [locale, tall] = GetParam();
    device.locale = locale;
    where_ = fmt::format("journeys/guide/{}_{}", locale, tall ? "tall" : "short");
    playFrom(11, tall ? kTallScreen : kShortScreen);
    change(afterTheBuildingSteps);
    loseConnection();

    pictureTip(texts::guide::kTasksPayWell, "11_tip");
    pictureAndFollow(TGR_HOMEPAGE_TASK_BUTTON, "11_task_button");
    for (int claim = 1; claim <= 3; ++claim) {
        pictureAndFollow(TGR_TASK_WINDOW_FINISH_BUTTON, fmt::format("11_claim_{}", claim));
        sync();
        if (claim == 1) picture("11_reward");
        tap(Vec2{320, 100});
        runFor(1);
    }
    pictureAndFollow(TGR_WINDOW_CLOSE_BUTTON, "11_close");

    pictureTip(texts::guide::kCaptureResourcePoint, "12_tip");
    pictureAndFollow(TGR_HOMEPAGE_SWITCH_BUTTON, "12_to_world");
    runUntil("the point", [&] { return pointNode() && hole() && pointNode()->getWorldBox().contains(*hole()); });
    picture("12_point");
    follow(pointNode(), "the point");
    pictureAndFollow(TGR_WORLD_MAP_CELL_INFO_ATTACK_BUTTON, "12_attack");
    pictureAndFollow(TGR_ARMY_SET_FIGHT_BUTTON, "12_fight");
    pictureTip(texts::guide::kSquadOnItsWay, "12_on_its_way");
    pictureAndFollow(TGR_HOMEPAGE_SWITCH_BUTTON, "12_to_base");

    pictureTip(texts::guide::kSquadFullyLoaded, "13_tip");
    pictureAndFollow(TGR_HOMEPAGE_ARMY_TASK_BUTTON, "13_marches");
    pictureAndFollow(TGR_ARMY_TASK_ITEM_1_BACK_BUTTON, "13_recall");
    // The march names its target in the player's own language.
    EXPECT_TRUE(shows(Language::get(texts::world::kGuideResLoc)));
    EXPECT_EQ(shows("新手引导资源点"), std::string_view{locale} == "zh_CN");
    pictureAndFollow(TGR_WINDOW_CLOSE_BUTTON, "13_close");
}

INSTANTIATE_TEST_SUITE_P(Languages, GuideMapGallery, testing::ValuesIn(kEveryLook), lookName);

}  // namespace
}  // namespace morvask::test
