/*
 * Checks what the base shows and opens as buildings, orders, the player's level and settings
 * change. Most tests prepare the player, call showBase() and then send commands or skip time,
 * expecting the view already on the scene to follow without being rebuilt. Windows are not really
 * opened: the fixture's list tells which were asked for, and pictures are recognised by parts of
 * their frame names. The last test also holds the number of draw calls down, as the base shares
 * the screen with the bars.
 */
#include "base_test.h"
#include "engine/nodes/progress_timer.h"
#include "game/aircraft/aircraft_manager.h"
#include "game/alliance/alliance_requests.h"
#include "game/arena/arena_requests.h"
#include "game/buildings/building_requests.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "game/production/production_requests.h"
#include "game/research/research_requests.h"
#include "game/states/settings_requests.h"
#include "rules/aircraft/aircraft_table.h"
#include "rules/research/research_table.h"
#include "screens/base/robot.h"
#include "screens/common/guide/base_guide.h"
#include "screens/common/popups/aircraft_pop_info.h"

namespace morvask::test {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class BaseViewTest : public BaseTest {
protected:
    // The location must already hold a building, as the result is dereferenced unchecked.
    static const BuildingInfo& building(int location) { return *BuildingsInfoMgr::get().getBuilding(location); }
    // Gives a copy, which stays usable when the command it is passed to changes the queue. An
    // order must be under way at the location.
    static BuildQueueItem order(int location) { return *BuildingsInfoMgr::get().checkBuildingUpgrade(location); }

    void picture(const std::string& name) {
        screenshot("base/" + name);
        // The limit covers the whole composed frame, so a new effect that breaks batching fails
        // here even when the screenshot looks right.
        EXPECT_LT(Engine::get().composeFrame().stats().drawCalls, 30) << name << " leaves no room for the bars";
    }
};

TEST_F(BaseViewTest, EveryBuildingOpensItsWindow) {
    givenGrownBase();
    showBase();
    // The outside entry can stand mid-list because the recording home page only notes the request
    // and leaves this view in place. The player has neither an alliance nor an arena squad, hence
    // the alliance list and arena tab 2.
    const std::pair<const char*, const char*> cases[] = {
        {"imgCenter", "building 1 kind 1"},
        {"imgPlaneOne", "factory 2 tab 1"},
        {"imgPlaneTwo", "factory 3 tab 1"},
        {"imgStudy", "building 4 kind 3"},
        {"imgMake", "factory 5 tab 1"},
        {"imgStoreOne", "building 6 kind 5"},
        {"imgStoreTwo", "building 7 kind 5"},
        {"imgMoney", "building 8 kind 6"},
        {"imgRegion", "alliance list"},
        {"imgWish", "lottery"},
        {"imgCommand", "lab"},
        {"toOutSide", "outside"},
        {"imgFighting", "arena tab 2"},
    };
    for (const auto& [image, window] : cases) EXPECT_THAT(visit(image), ElementsAre(window)) << image;
}

TEST_F(BaseViewTest, ALockedBuildingSaysWhatUnlocksIt) {
    showBase();
    const std::pair<const char*, const char*> cases[] = {
        {"imgPlaneTwo", "Hangar 2 unlocks"},    {"imgStudy", "Research Center unlocks"}, {"imgMake", "Factory unlocks"},
        {"imgStoreOne", "Warehouse 1 unlocks"}, {"imgStoreTwo", "Warehouse 2 unlocks"},  {"imgMoney", "Mint unlocks"},
        {"imgRegion", "Alliance unlocks"},      {"imgCommand", "commander Lv.7"},        {"imgFighting", "Lv.15"},
    };
    for (const auto& [image, tip] : cases) {
        // The lock has to be on the picture, the tap has to open nothing, and the tip has to name
        // the condition.
        EXPECT_TRUE(showsPicture(image, "homeBldLock")) << image;
        EXPECT_THAT(visit(image), IsEmpty()) << image;
        EXPECT_TRUE(shows(tip));
    }

    // Level 7 is what the lab's tip asked for. The lab then opens without a new view, and since it
    // needs no construction it must not show the sign of an unbuilt place either.
    PlayerInstance::get().setPlayerLevel(7);
    EXPECT_EQ(textOf("imgCommand"), "Aircraft Lab");
    EXPECT_FALSE(showsPicture("imgCommand", "homeBldLock") || showsPicture("imgCommand", "WaitBuilding"));
}

TEST_F(BaseViewTest, TheMaskIsUpFromTheTapUntilJustAfterTheWindowEvenIfThatFails) {
    breakBuildingWindows();
    // The failure is expected in the log, and the mask must still come down after it, or the
    // player could tap nothing more.
    log.expectError("broken window");
    showBase();
    const auto image = lookAt("imgCenter");
    tap(image->getWorldBox().centre());
    // Three moments after the tap are sampled: at 0.23 seconds the picture is darkened, at 0.53
    // its colour is back with the mask still up, and at 0.63 the mask is gone.
    runFor(0.23);
    EXPECT_LT(image->getColor().r, 140);
    runFor(0.3);
    EXPECT_EQ(image->getColor(), Color{});
    EXPECT_TRUE(home.isMasked);
    runFor(0.1);
    EXPECT_FALSE(home.isMasked);
}

TEST_F(BaseViewTest, TheAllianceWindowWaitsForItsReply) {
    givenGrownBase();
    showBase();
    // The reply takes 2 seconds while visit() runs only 0.7, so the first look finds nothing and
    // the window comes in the further wait.
    server.next<protocol::GetAllianceRankList>({.delaySeconds = 2});
    EXPECT_THAT(visit("imgRegion"), IsEmpty());
    runFor(2);
    EXPECT_THAT(std::exchange(opened, {}), ElementsAre("alliance list"));

    run(CreateAllianceCommand{{"Skylarks"}});
    EXPECT_EQ(textOf("imgRegion"), "Alliance 1");
    EXPECT_THAT(visit("imgRegion"), ElementsAre("alliance"));

    // A refused request must give a message and no window, even though the sign already shows the
    // alliance.
    server.next<protocol::GetMyAllianceInfo>({.refusal = ReturnCode::NOT_FOUND});
    EXPECT_THAT(visit("imgRegion"), IsEmpty());
    EXPECT_TRUE(shows("alliance couldn't be loaded"));
}

TEST_F(BaseViewTest, TheArenaOpensOnItsLadderOnceThePlayerHasASquadThere) {
    givenGrownBase();
    // The squad below uses these five aircraft, so the player must own them before it is saved.
    given([](devserver::Player& player) { player.city().aircraftBox.idle.of(1) = 5; });
    protocol::AircraftSlotList squad;
    squad[0] = {1, 5};
    run(SaveArenaTeamCommand{{squad}});
    showBase();
    // Without a squad the same tap gives tab 2.
    EXPECT_THAT(visit("imgFighting"), ElementsAre("arena tab 1"));
}

TEST_F(BaseViewTest, WhileTheGuideRunsItHearsTheTapsAndChoosesTheHangarsTab) {
    // Stands in for a real guide step: it notes each trigger and answers with tab 2, which must
    // override the hangar's usual tab 1.
    struct Step : AbstractGuideStep {
        std::vector<guide::Trigger> heard;
        void start() override {
            on(guide::EVT_TGR_UI, [this](const guide::Tap& tap) {
                heard.push_back(tap.trigger.value());
                return guide::Answer{.tab = 2};
            });
        }
    };
    // Shared with the guide manager, so the test can still read what the step heard.
    const auto step = std::make_shared<Step>();
    guideMgr.emplace(std::vector<BGMgr::Step>{{[step] { return step; }}}).init(1);
    showBase();
    guideMgr->start();
    EXPECT_THAT(findAll("secretHead"), IsEmpty());
    EXPECT_EQ(guideMgr->getRegedObj(guide::TGR_HOMEPAGE_OUTSIDE), view->child("toOutSide"));

    const Vec2 rest = content()->getPosition();
    // Dragging is locked while the guide runs, so the content must stay exactly where it was.
    drag(Vec2{320, 500}, {-100, 0});
    EXPECT_EQ(content()->getPosition(), rest);
    // The result is ignored, but the call still empties the list before the hangar's visit.
    visit("imgCenter");
    EXPECT_THAT(visit("imgPlaneOne"), ElementsAre("factory 2 tab 2"));
    EXPECT_THAT(step->heard, ElementsAre(guide::TGR_HOMEPAGE_COMMAND_CENTER, guide::TGR_HOMEPAGE_AIRCRAFT_FACTORY_1));
}

TEST_F(BaseViewTest, AnUpgradeShowsItsBarAndEffectAndUnlocksTheNextBuilding) {
    givenBuilding(fixedBldLocation::center, BuildingKind::CommandCentre, 4);
    showBase();
    run(UpgradeCommand{building(fixedBldLocation::center), false});
    // Read while the whole time is left, so half of it puts the bar near 50. The tolerance takes
    // in the extra second run below.
    const double seconds = order(fixedBldLocation::center).remainingSec();
    skip(seconds / 2);
    runFor(1);
    EXPECT_TRUE(showsPicture("imgCenter", "centerProduceEff"));
    EXPECT_NEAR(all<ProgressTimer>().at(0)->getPercentage(), 50, 5);

    // Half the time has passed already, so another full length is sure to go beyond the end of the
    // order.
    skip(seconds);
    EXPECT_EQ(textOf("imgCenter"), "Command Center 5");
    EXPECT_FALSE(showsPicture("imgCenter", "centerProduceEff"));
    // Level 5 unlocks the research center: its plain name replaces the tip, and it waits to be
    // built.
    EXPECT_EQ(textOf("imgStudy"), "Research Center");
    EXPECT_TRUE(showsPicture("imgStudy", "WaitBuilding"));
}

TEST_F(BaseViewTest, ACancelledConstructionShowsAsUnbuiltAtOnce) {
    givenBuilding(fixedBldLocation::center, BuildingKind::CommandCentre, 6);
    showBase();
    run(ConstructCommand{BuildingKind::Warehouse, fixedBldLocation::storeOne, false});
    // No time runs between the commands and these checks, so the view has to change with the reply
    // itself and not at a later frame.
    EXPECT_FALSE(showsPicture("imgStoreOne", "WaitBuilding"));
    EXPECT_TRUE(showsPicture("imgStoreOne", "storeBusyEff"));
    run(CancleUpgradeCommand{order(fixedBldLocation::storeOne)});
    EXPECT_TRUE(showsPicture("imgStoreOne", "WaitBuilding"));
    EXPECT_FALSE(showsPicture("imgStoreOne", "storeBusyEff"));
}

TEST_F(BaseViewTest, WorkIconsStayThroughAnUpgradeAndGoWithTheOrder) {
    givenGrownBase();
    showBase();
    const std::string& icon = Aircraft_temp.at(1).icon;
    run(RecruitCommand{1, building(fixedBldLocation::planeOne).id, 50});
    runFor(1);
    // Recruiting is still under way when the upgrade starts and is finished early. Redrawing the
    // hangar for its new level must not lose the icon of that order.
    run(UpgradeCommand{building(fixedBldLocation::planeOne), false});
    run(SpeedUpgradeCommand{order(fixedBldLocation::planeOne)});
    EXPECT_TRUE(showsPicture("imgPlaneOne", icon));
    EXPECT_FALSE(showsPicture("imgPlaneTwo", icon));
    // Only one recruiting order exists, so the first in the queue is the right one.
    run(CancleRecruitCommand{AircraftProduceQueueMgr::get().getQueueItems().begin()->first});
    EXPECT_FALSE(showsPicture("imgPlaneOne", icon) || showsPicture("imgPlaneOne", "planeProduceEff"));

    const ResearchRow& research = *Science_research_temp.begin();
    run(LevelUpTechnologyCommand{research.id, false});
    EXPECT_TRUE(showsPicture("imgStudy", research.iconUrl));
    // A day is enough for this research to end, and its icon must go with it.
    skip(24 * 3600);
    EXPECT_FALSE(showsPicture("imgStudy", research.iconUrl));
}

TEST_F(BaseViewTest, SwitchingNamesOffLeavesTheBadgeInThePlatesPlace) {
    showBase();
    const auto name = find("Command Center");
    // Taken before the switch, as the badge has to move to the place where the name was.
    const Vec2 platePlace = name->getWorldBox().centre();
    SetStates::get().setCommonState.setClosedValue(true, SetCommonState::CLOSE_BUILD_NAME);
    runFor(0.2);
    // The plate is faded out, not removed, so the name's parents can still be walked to reach the
    // badge, the last child of the sign.
    EXPECT_EQ(name->getParent()->getOpacity(), 0);
    const Node& badge = *name->getParent()->getParent()->getChildren().back();
    EXPECT_NEAR((badge.getWorldBox().centre() - platePlace).length(), 0, 0.01);
}

TEST_F(BaseViewTest, ParkedAircraftFollowTheCountsAndShowTheirDetails) {
    showBase();
    // Changed after the view is up, to show that the count follows the data.
    given([](devserver::Player& player) { player.city().aircraftBox.idle.of(4) = 123456; });
    lookAt("parked4");
    EXPECT_EQ(textOf("parked4"), "123456");
    // Within the wide stand only.
    tap(content()->convertToWorldSpace({715, 409}));
    runFor(0.5);
    EXPECT_EQ(all<AircraftPopInfo>().size(), 1);

    // At zero the stand itself is removed, not just its number.
    AircraftManager::get().aircraftBox.at(4).setNum(0);
    EXPECT_FALSE(view->findChild("parked4"));
}

TEST_F(BaseViewTest, TheRobotsWalkToTheEndOfTheApronTurnAndComeBack) {
    // showBase() is avoided because its zoom would use up time that the robots' timetable below
    // does not count.
    view = scene().add<HomePageBase>();
    // Measures to the closest robot, so the checks do not depend on the order in which the robots
    // are found.
    const auto distanceOfNearest = [&](Vec2 point) {
        double nearest = 1e9;
        for (const auto& robot : all<Robot>()) nearest = std::min(nearest, (robot->getPosition() - point).length());
        return nearest;
    };
    EXPECT_LT(distanceOfNearest({1226.7, 886.7}), 1);
    runFor(14.03 + 1.33);
    for (const Vec2 place : {Vec2{550, 588}, {511.3, 581.3}, {530.5, 568.1}}) EXPECT_LT(distanceOfNearest(place), 3);
    runFor(14.03);
    EXPECT_LT(distanceOfNearest({1188, 880}), 3);
}

// A sector starts at its lower angle and ends just before the next: 22.5 is already RT, while
// -22.5 still belongs to R. L spans the wrap from 180 to -180, running from 157.5 up to just below
// -157.5.
TEST(RobotDirectTest, EachDirectionIncludesItsLowerBound) {
    using enum RobotDirect;
    const std::pair<double, RobotDirect> cases[] = {{22.5, RT}, {-22.5, R}, {157.5, L}, {-180, L}, {-157.5, LB}};
    for (const auto& [angle, direct] : cases) EXPECT_EQ(angle2direct(angle), direct) << angle;
}

TEST_F(BaseViewTest, TheSecretaryOffersTheFreeDrawThenEmptyPlotsUntilSheIsSwitchedOff) {
    showBase();
    EXPECT_TRUE(showsPicture("imgWish", "wishFreeTimeEff"));
    // The close button is missing while the free draw is offered; it can be tapped further down,
    // once that is used.
    EXPECT_THAT(findAll("secretClose"), IsEmpty());
    tap("secretBubble");
    SetStates::get().luckyLotteryState.markToday();
    EXPECT_FALSE(showsPicture("imgWish", "wishFreeTimeEff"));
    tap("secretHead");
    // Both taps are listed because tap(), unlike visit(), leaves the list alone. The bubble gave
    // the lottery, and the head then gave the way to the empty plots.
    EXPECT_THAT(opened, ElementsAre("lottery", "outside"));
    picture("secretary");

    tap("secretClose");
    runFor(0.5);
    tap("uiConfirmButton");
    runFor(0.5);
    EXPECT_THAT(findAll("secretHead"), IsEmpty());
    // The choice must be sent to the server, and only once.
    EXPECT_EQ(server.count<protocol::SetCommon>(), 1);
}

TEST_F(BaseViewTest, ATimeOutIsToldAlsoWhileAnotherViewShows) {
    showBase();
    // Keeps the view alive off the scene, where it must go on listening.
    const NodePtr held = view->detach();
    CommonBroadcast::get().dispatchEvent(EVT_TYPE_NET_TIME_OUT);
    runFor(0.5);
    EXPECT_TRUE(shows("taking too long"));
}

TEST_F(BaseViewTest, ABusyBaseIsDrawnInFewCalls) {
    showBase();
    picture("new");

    givenGrownBase();
    given([](devserver::Player& player) {
        // Enough queues for all eight buildings to be upgraded at the same time below.
        player.states().set(StateKey::ExtraBuildQueues, 8);
        // Counts shrink with the square of the kind: 4000, 1000, 444 and so on, which gives labels
        // of different lengths.
        for (int sid = 1; sid <= protocol::kAircraftKinds; ++sid)
            player.city().aircraftBox.idle.of(sid) = 4000 / (sid * sid);
    });
    run(RecruitCommand{2, building(fixedBldLocation::planeOne).id, 100});
    run(LevelUpTechnologyCommand{Science_research_temp.begin()->id, false});
    runFor(1);
    picture("working");
    // Walks a copy, as each upgrade may change the manager's own collection during the loop.
    for (const auto& [location, info] : BuildingInfos{BuildingsInfoMgr::get().getBuildingInfos()}) {
        run(UpgradeCommand{info, false});
    }
    skip(1200);
    runFor(2);
    picture("upgrading");

    for (const PixelSize screen : {kShortScreen, kTallScreen}) {
        startStage(screen);
        showBase();
        const bool isTall = screen.height == kTallScreen.height;
        // Eight notches of 0.05 take the scale from about 1 to its upper limit of 1.4 on the short
        // screen; on the tall one they reach the lower limit.
        for (int notch = 0; notch < 8; ++notch) wheel(Vec2{320, 600}, isTall ? -1 : 1);
        for (const char* part : {"imgMoney", "imgPlaneOne", "imgFighting", "parked10"}) {
            lookAt(part);
            picture(fmt::format("{}_{}", isTall ? "far" : "near", part));
        }
        // Far more than the base can scroll, so the view stops at its top right corner.
        view->excutMove({-5000, -5000});
        picture(isTall ? "far_falls" : "near_falls");
    }
}

}  // namespace
}  // namespace morvask::test
