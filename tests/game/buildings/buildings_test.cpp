/*
 * Runs building commands against the test server and checks levels, prices, queues and notices on
 * the client. Most tests set up the server's player with given(), send commands with run(), let
 * time pass so that the client's timer finishes orders, and then compare the client's models with
 * the server's. Several make a reply arrive late, or apply one directly, to check that a change is
 * made once or not at all. Buildings are looked up by location, but their orders by building id.
 */
#include "game/buildings/building_requests.h"
#include "game/city/building_diamond_calculation.h"
#include "game/player/user_info_mgr.h"
#include "game/states/set_states.h"
#include "services/language.h"
#include "support/city_test.h"

#include <limits>

namespace morvask::test {
namespace {

using enum BuildingKind;
using enum ReturnCode;
using testing::ElementsAre;
using testing::IsEmpty;
using testing::SizeIs;
using Notice = PlayerInstance::noticeMessage;

class BuildingsTest : public CityTest {
protected:
    static BuildingsInfoMgr& buildings() { return BuildingsInfoMgr::get(); }
    // Returns a copy: a BuildingInfo taken before a command does not show the new level, so the
    // tests call this again for each check.
    static BuildingInfo at(int location) { return buildings().getBuildingInfos().at(location); }
    // The queue is keyed by building id, so the location is first turned into an id.
    static BuildQueueItem orderAt(int location) { return buildings().getBuildQueue().at(at(location).id); }

    void givenRichCentre(int level) {
        given([&](devserver::Player& rich) {
            enrich(rich);
            build(rich, 1, CommandCentre, level);
        });
    }
};

TEST_F(BuildingsTest, AReplyToAConstructionOfAKindThatTheTablesLackIsRefusedWhole) {
    // The request layer tells the player that such a reply was unreadable: none of it may have been applied.
    const auto diamonds = player().getDiamond();
    const auto held = buildings().getBuildingInfos().size();
    for (const int kind : {50, 137, -1}) {
        SCOPED_TRACE(kind);
        const ConstructCommand construction{static_cast<BuildingKind>(kind), 20, false};
        // The reply carries a building, an order and a price, so a half-applied one would show in
        // one of the three checks that follow.
        EXPECT_THROW(
            construction.apply({.buildingId = BuildingId{99}, .order = {.queueId = 5, .endTimeSec = 600, .gems = 1}}),
            std::out_of_range);
        EXPECT_EQ(buildings().getBuildingInfos().size(), held);
        EXPECT_THAT(buildings().getBuildQueue(), IsEmpty());
        EXPECT_EQ(player().getDiamond(), diamonds);
    }
}

TEST_F(BuildingsTest, BuildQueuesBoughtUpToTheLargestIntStopThere) {
    given([](devserver::Player& p) {
        // The player has two queues besides the bought ones, so a plain sum would overflow int
        // here, as would counting one more purchase. Both have to stop at the maximum.
        p.states().set(protocol::StateKey::ExtraBuildQueues, std::numeric_limits<int>::max());
    });
    EXPECT_EQ(player().getBuildQueueAllCount(), std::numeric_limits<int>::max());
    BuyBuildingQueueCommand{}.apply({.gems = 50});
    EXPECT_EQ(SetStates::get().buildQueueNumState.getBuildQueueNum(), std::numeric_limits<int>::max());
    EXPECT_EQ(player().getBuildQueueAllCount(), std::numeric_limits<int>::max());
}

TEST_F(BuildingsTest, AnUpgradeCostsRunsAndUnlocks) {
    given([](devserver::Player& p) { build(p, 1, CommandCentre, 4); });
    hear(player(), Notice::buildingLvl.of(1), "centre");
    // Without of() the listener hears the notice for every location, so one upgrade of the centre
    // is heard twice, as "centre" and "any".
    hear(player(), Notice::buildingLvl, "any");
    for (int location = 1; location <= 13; ++location)
        hear(player(), Notice::unLock.of(location), std::to_string(location));
    hear(buildings(), BuildingsInfoMgr::EVT_TYPE_LEVEL_UP_COMPLETE.of(1), "complete");

    ASSERT_EQ(run(UpgradeCommand{at(1), false}).state, SUCCESS);
    // The table row of the present level holds the price of leaving it: row 4 pays for the step to
    // 5.
    EXPECT_EQ(player().getSteel(), 20'000 - CommandCentre_temp.at(4).need[0].amount);
    EXPECT_THAT(notifications(), ElementsAre(testing::Pair(testing::HasSubstr("Building"), testing::Gt(130))));
    // The upgrade takes between 130 and 137 seconds: the level is still 4 here and rises within
    // the next 7.
    passTime(130);
    EXPECT_EQ(player().getCenterBuildingLvl(), 4);
    passTime(7);

    // The order counts: the level notices come first, then the locations that level 5 opens (4 and
    // 9 of the 13), and the completion event last.
    EXPECT_THAT(heard, ElementsAre("centre", "any", "4", "9", "complete"));
    EXPECT_THAT(feedback.toasts, ElementsAre(Language::get("uc12", Language::get("f1"), 5)));
    EXPECT_EQ(server.count<protocol::BuildQueueFinished>(), 1);
    passTime(120);
    expectMirrorMatchesLogin(*this);
}

TEST_F(BuildingsTest, OrdersEndingInOneSecondAllFinishUnlessTheTimersAreStopped) {
    run(ConstructCommand{SteelPlant, 101, false});
    run(ConstructCommand{OilPlant, 102, false});
    UserInfoMgr::get().stopUpdateCheck();
    runFor(4);
    // With the check stopped, four seconds bring no level: orders are finished by the timer, not
    // by the mere passing of time.
    EXPECT_EQ(at(101).level, 0);

    UserInfoMgr::get().startUpdateCheck();
    runFor(1.2);
    // Each plant goes from 0 to 1, so a sum of 2 means that neither order was passed over when
    // both were due together.
    EXPECT_EQ(at(101).level + at(102).level, 2);
    EXPECT_EQ(server.count<protocol::BuildQueueFinished>(), 2);
    expectMirrorMatchesLogin(*this);
}

TEST_F(BuildingsTest, DiamondsPayTheShownPrices) {
    given([](devserver::Player& p) {
        build(p, 1, CommandCentre, 20);
        build(p, 2, Hangar, 11);
        p.profile().gems = 1'000;
        p.resources().oil = 1'000'000;
    });
    ASSERT_EQ(BuildingDiamondCalculation::FreeTimeGetImmediateFinishDiamond(at(2)), 59);
    // The free time is worth 3 diamonds here: 62 without it, 59 with it.
    EXPECT_EQ(BuildingDiamondCalculation::GetImmediateFinishDiamond(at(2)), 62) << "without the free time";
    run(UpgradeImmediatelyCommand{at(2)});
    // getDiffDiamond() gives the latest change alone, so each payment below is checked by itself
    // and not as a running total.
    EXPECT_EQ(player().getDiffDiamond(), -59);
    EXPECT_EQ(player().getSteel(), 20'000);

    // Has to be worked out before the upgrade runs, since paying uses up the steel and changes
    // what is missing.
    const auto shortfall = BuildingDiamondCalculation::JudgeResIsEnough(at(2));
    EXPECT_EQ(run(UpgradeCommand{at(2), false}).state, LACK_OF_RESOURCES);
    run(UpgradeCommand{at(2), true});
    EXPECT_EQ(player().getDiffDiamond(), -shortfall);
    // All the steel held goes into the price and diamonds cover the rest.
    EXPECT_EQ(player().getSteel(), 0);

    // Taken while the order is still queued, because the speed-up removes it.
    const auto speedUp = BuildingDiamondCalculation::FreeTimeGetSpeedFinishDiamond(orderAt(2).remainingSec());
    run(SpeedUpgradeCommand{orderAt(2)});
    EXPECT_EQ(player().getDiffDiamond(), -speedUp);
    // From 11, the immediate upgrade gives 12 and the hastened one 13.
    EXPECT_EQ(at(2).level, 13);
    EXPECT_THAT(notifications(), IsEmpty());
    EXPECT_EQ(server.count<protocol::BuildQueueFinished>(), 1);
    expectMirrorMatchesLogin(*this);
}

TEST_F(BuildingsTest, ASpeedUpThatTheTimerOvertakesRaisesTheLevelOnce) {
    run(UpgradeCommand{at(1), false});
    runFor(13);
    // The upgrade ends between 13 and 18 seconds after its start, so the timer finishes it while
    // this reply is on its way. If the reply raised the level as well, it would be 3.
    server.next<protocol::SpeedUpgrade>({.delaySeconds = 5});
    EXPECT_EQ(run(SpeedUpgradeCommand{orderAt(1)}).state, SUCCESS);
    EXPECT_EQ(at(1).level, 2);
    EXPECT_THAT(feedback.toasts, SizeIs(1));
    expectMirrorMatchesLogin(*this);
}

/// The server takes the order off as the request comes; its reply comes after the client's timer has finished it.
TEST_F(BuildingsTest, ACancelThatTheTimerOvertakesPutsTheLevelBack) {
    run(UpgradeCommand{at(1), false});
    runFor(13);
    hear(player(), Notice::buildingLvl.of(1), "centre");
    server.next<protocol::CancelUpgrade>({.delaySeconds = 5});
    EXPECT_EQ(run(CancleUpgradeCommand{orderAt(1)}).state, SUCCESS);
    EXPECT_EQ(at(1).level, 1);
    EXPECT_THAT(buildings().getBuildQueue(), IsEmpty());
    EXPECT_THAT(heard, ElementsAre("centre", "centre")) << "up by the timer, then back";
    // The upgrade costs 20 steel and a cancel gives half back, so 10 are lost even though the
    // timer had already finished the order.
    EXPECT_EQ(player().getSteel(), 20'000 - 10);
    expectMirrorMatchesLogin(*this);
}

TEST_F(BuildingsTest, AConstructionIsFinishedFreeByTheNoticeAlone) {
    run(UpgradeCommand{at(1), false});
    run(ConstructCommand{SteelPlant, 101, false});
    // Called straight after the order was placed, without waiting for its time. The fresh login
    // shows that the server took the notice, and the one order left is the centre's.
    buildings().levelUpCompleteItem(at(101).id);
    sync();
    login();
    EXPECT_EQ(at(101).level, 1);
    EXPECT_THAT(buildings().getBuildQueue(), SizeIs(1));
}

TEST_F(BuildingsTest, ACancelReturnsHalfAndAConstructionCanBeTakenUpAgain) {
    run(UpgradeCommand{at(1), false});
    server.next<protocol::CancelUpgrade>({.refusal = OTHER});
    run(CancleUpgradeCommand{orderAt(1)});
    // The refused cancel must leave the order's notification in place; the accepted one below
    // removes it.
    EXPECT_THAT(notifications(), SizeIs(1));
    run(CancleUpgradeCommand{orderAt(1)});
    EXPECT_EQ(player().getSteel(), 20'000 - 10);
    EXPECT_THAT(notifications(), IsEmpty());

    run(ConstructCommand{OilPlant, 101, false});
    run(CancleUpgradeCommand{orderAt(101)});
    // The cancelled construction must not keep location 101 occupied.
    EXPECT_EQ(run(ConstructCommand{OilPlant, 101, false}).state, SUCCESS);
    // Longer than the centre's upgrade would have taken, so a cancelled order still running would
    // show as level 2.
    runFor(20);
    EXPECT_EQ(at(1).level, 1);
    EXPECT_EQ(at(101).level, 1);
    expectMirrorMatchesLogin(*this);
}

TEST_F(BuildingsTest, TheServerKeepsToTheRules) {
    EXPECT_EQ(run(UpgradeCommand{at(2), false}).state, BUILDING_LEVEL_TOO_LOW);
    EXPECT_EQ(run(ConstructCommand{Mint, 8, false}).state, BUILDING_LEVEL_TOO_LOW);
    EXPECT_EQ(run(ConstructCommand{SteelPlant, 105, false}).state, BUILDING_LEVEL_TOO_LOW);
    EXPECT_EQ(run(ConstructCommand{TitaniumPlant, 101, false}).state, NOT_FOUND);
    // Location 2 already holds the hangar.
    EXPECT_EQ(run(ConstructCommand{Hangar, 2, false}).state, CONDITIONS_NOT_MET);
    EXPECT_EQ(run(BuyBuildingQueueCommand{}).state, LACK_OF_DIAMONDS);
    // The refusals above must have changed nothing on either side.
    expectMirrorMatchesLogin(*this);

    givenRichCentre(60);
    EXPECT_EQ(run(UpgradeCommand{at(1), false}).state, AT_TOP_LEVEL);
    run(UpgradeCommand{at(2), false});
    EXPECT_EQ(run(UpgradeImmediatelyCommand{at(2)}).state, ALREADY_IN_PROGRESS);
    run(ConstructCommand{Mint, 8, false});
    // The hangar's upgrade and the mint fill the two queues a player starts with; one bought queue
    // then lets the warehouse in.
    EXPECT_EQ(run(ConstructCommand{Warehouse, 6, false}).state, QUEUE_FULL);
    run(BuyBuildingQueueCommand{});
    EXPECT_EQ(run(ConstructCommand{Warehouse, 6, false}).state, SUCCESS);
    run(BuyBuildingQueueCommand{});
    run(BuyBuildingQueueCommand{});
    EXPECT_EQ(run(BuyBuildingQueueCommand{}).state, SOLD_OUT);
    // The three purchases cost 498, 1'998 and 9'998. The fourth is refused and must cost nothing.
    EXPECT_EQ(player().getDiamond(), 100'000 - 498 - 1'998 - 9'998);
    EXPECT_EQ(player().getBuildQueueAllCount(), 5);
    expectMirrorMatchesLogin(*this);
}

TEST_F(BuildingsTest, ABuildingIdIsNotMistakenForALocation) {
    hear(buildings(), BuildingsInfoMgr::EVT_TYPE_START_LEVEL_UP_AT.of(3), "second hangar");
    hear(buildings(), BuildingsInfoMgr::EVT_TYPE_START_LEVEL_UP_AT.of(101), "plant");
    // The test only means something if the new building's id is also a location that is listened
    // to, hence the assertion that the id is 3.
    ASSERT_EQ(run(ConstructCommand{SteelPlant, 101, false}).reply.buildingId, BuildingId{3});
    EXPECT_THAT(heard, ElementsAre("plant"));
}

}  // namespace
}  // namespace morvask::test
