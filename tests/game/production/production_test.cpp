/*
 * Plays aircraft orders and refits against a development server and compares the client's state
 * with what is expected at each stage. Commands go through run(), which yields the return code and
 * the reply. Game time moves with runFor(), so a test decides whether the client's timer or a
 * delayed server reply comes first. After most steps expectMirrorMatchesLogin() checks the
 * client's own bookkeeping against the state that a login gives. One test skips the server and
 * hands replies straight to apply().
 */
#include "game/aircraft/aircraft_manager.h"
#include "game/city/building_diamond_calculation.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "game/production/production_requests.h"
#include "game/props/props_info_mgr.h"
#include "support/city_test.h"

namespace morvask::test {
namespace {

using enum ReturnCode;

// These are ids of single buildings, not positions or kinds. The refit test builds its own city
// and still relies on the hangar answering to 2 and the factory to 3.
constexpr BuildingId kHangar{2};
constexpr BuildingId kFactory{3};

using ProductionTest = CityTest;

TEST_F(ProductionTest, AnOrderDeliversWhenItsTimeIsUp) {
    ASSERT_EQ(run(RecruitCommand{1, kHangar, 21}).state, SUCCESS);
    // The whole price is taken when the order starts: 21 aircraft at 180 steel each are 3,780,
    // which leaves 16,220.
    EXPECT_EQ(player().getSteel(), 20'000 - 21 * 180);
    EXPECT_TRUE(AircraftProduceQueueMgr::get().checkPlaneFactoryProduce(fixedBldLocation::planeOne));
    // The hangar holds one running order at a time. The refused one leaves no trace, so a single
    // notification is still expected below.
    EXPECT_EQ(run(RecruitCommand{1, kHangar, 1}).state, QUEUE_FULL);
    expectMirrorMatchesLogin(*this);
    EXPECT_THAT(notifications(), testing::SizeIs(1));

    // The order ends between 17 and 21 seconds after its start. Nothing is delivered piecemeal:
    // the count stays at 20 and then goes to 20 + 21 = 41.
    runFor(17);
    EXPECT_EQ(player().getAircraftNumBySid(1), 20);
    runFor(4);
    EXPECT_EQ(player().getAircraftNumBySid(1), 41);
    EXPECT_EQ(AircraftManager::get().getAddAircraftNumBySid(1), 21);
    EXPECT_EQ(server.count<protocol::AircraftQueueFinished>(), 1);
    expectMirrorMatchesLogin(*this);
}

TEST_F(ProductionTest, DiamondsHurryAnOrderOrSkipIt) {
    const auto started = run(RecruitCommand{1, kHangar, 5}).reply;
    // The reply is held back for 10 seconds, longer than five aircraft take, so the timer delivers
    // first. The late reply must not deliver again: 20 + 5 is 25, not 30.
    server.next<protocol::SpeedRecruit>({.delaySeconds = 10});
    run(SpeedRecruitCommand{started.queueId});
    EXPECT_EQ(player().getAircraftNumBySid(1), 25) << "the timer was first";

    // The inner run() is evaluated first and starts the order whose queue id the outer command
    // then hurries.
    run(SpeedRecruitCommand{run(RecruitCommand{1, kHangar, 50}).reply.queueId});
    // The price is worked out before the purchase, so the expected value cannot be affected by
    // what the purchase changes.
    const auto price = BuildingDiamondCalculation::GemsNomalRecruitLogic(100, 1, fixedBldLocation::planeOne);
    run(GemsRecruitCommand{1, kHangar, 100});
    EXPECT_EQ(player().getDiffDiamond(), -price);
    // The sum is 25 + 50 hurried + 100 bought outright = 175. Only two finish requests go out for
    // these three deliveries.
    EXPECT_EQ(player().getAircraftNumBySid(1), 175);
    EXPECT_EQ(server.count<protocol::AircraftQueueFinished>(), 2);
    expectMirrorMatchesLogin(*this);
}

/// The server takes the order off as the request comes; its reply comes after the client's timer has delivered it.
TEST_F(ProductionTest, ACancelThatTheTimerOvertakesTakesTheAircraftBack) {
    const auto started = run(RecruitCommand{1, kHangar, 5}).reply;
    runFor(2);
    server.next<protocol::CancelRecruit>({.delaySeconds = 10});
    EXPECT_EQ(run(CancleRecruitCommand{started.queueId}).state, SUCCESS);
    // The timer has raised the count from 20 to 25 by the time the reply arrives, so the cancel
    // has to subtract the five again as well as clear the queue.
    EXPECT_EQ(player().getAircraftNumBySid(1), 20);
    EXPECT_THAT(AircraftProduceQueueMgr::get().getQueueItems(), testing::IsEmpty());
    expectMirrorMatchesLogin(*this);
}

TEST_F(ProductionTest, ARefitUsesUpAircraftAndItemsAndACancelReturnsThem) {
    given([](devserver::Player& p) {
        enrich(p);
        build(p, fixedBldLocation::planeOne, BuildingKind::Hangar, 60);
        build(p, fixedBldLocation::make, BuildingKind::ModifyFactory, 1);
        p.grant({.props = {{212, 4}}, .aircrafts = {{16, 5}}});
    });
    // Aircraft are checked before items: six exceed both the 5 aircraft and the 4 items held, and
    // the missing aircraft are reported. Five pass the first check and fail the second.
    EXPECT_EQ(run(RefitCommand{20, kFactory, 6}).state, LACK_OF_AIRCRAFT);
    EXPECT_EQ(run(RefitCommand{20, kFactory, 5}).state, LACK_OF_ITEMS);
    EXPECT_EQ(run(RefitCommand{20, kHangar, 1}).state, CONDITIONS_NOT_MET);
    EXPECT_EQ(run(RefitCommand{1, kFactory, 1}).state, CONDITIONS_NOT_MET);

    // A refit takes one aircraft and one item for each unit at the start: 5 - 3 = 2 aircraft and 4
    // - 3 = 1 item. The cancel below gives back all three of both.
    const auto started = run(RefitCommand{20, kFactory, 3}).reply;
    EXPECT_EQ(player().getAircraftNumBySid(16), 2);
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(212), 1);
    // The fight power keeps the aircraft that are being refitted until something else changes it.
    expectMirrorMatchesLogin(*this, {"fight power"});

    run(CancleRecruitCommand{started.queueId});
    EXPECT_EQ(player().getAircraftNumBySid(16), 5);
    EXPECT_EQ(PropsInfoMgr::get().getPlayerPropByID(212), 4);
    EXPECT_THAT(notifications(), testing::IsEmpty());
    expectMirrorMatchesLogin(*this);
}

TEST_F(ProductionTest, AReplyForAnAircraftThatTheTableLacksIsRefusedWhole) {
    // The request layer tells the player that such a reply was unreadable: none of it may have been applied.
    const double steel = player().getSteel();
    // The ids lie on both sides of the valid range, and 256 would turn into 0 if it were narrowed
    // to a byte. The lookup has to throw before the queue or the steel is touched.
    for (const int sid : {0, 256, -1}) {
        SCOPED_TRACE(sid);
        EXPECT_THROW(RecruitCommand(sid, kHangar, 3).apply({.queueId = 7, .endTimeSec = 600}), std::out_of_range);
        EXPECT_THROW(RefitCommand(sid, kFactory, 3).apply({.queueId = 8, .endTimeSec = 600}), std::out_of_range);
        EXPECT_THAT(AircraftProduceQueueMgr::get().getQueueItems(), testing::IsEmpty());
        EXPECT_EQ(player().getSteel(), steel);
    }
}

TEST_F(ProductionTest, TheServerKeepsToTheRules) {
    // Each order is refused, so no row changes what the next one meets and the rows do not depend
    // on their order.
    const std::pair<RecruitCommand, ReturnCode> cases[] = {
        {{2, kHangar, 1}, LOCKED},
        {{21, kHangar, 1}, NOT_FOUND},
        {{1, BuildingId{9}, 1}, NOT_FOUND},
        {{1, BuildingId{1}, 1}, CONDITIONS_NOT_MET},
        {{1, kHangar, 0}, CONDITIONS_NOT_MET},
        {{1, kHangar, 101}, CONDITIONS_NOT_MET},
    };
    for (const auto& [command, state] : cases) EXPECT_EQ(run(command).state, state);
    // The order is one that the hangar could otherwise take, so the shortage of titanium is what
    // decides the result.
    given([](devserver::Player& p) { p.resources().titanium = 6; });
    EXPECT_EQ(run(RecruitCommand{1, kHangar, 1}).state, LACK_OF_RESOURCES);
    expectMirrorMatchesLogin(*this);
}

}  // namespace
}  // namespace morvask::test
