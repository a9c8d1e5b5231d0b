/*
 * Starts, finishes, hurries and cancels research against the development server and checks the
 * levels, the fight power and the queue. The tests steer by the remaining time of the running
 * order: they pass it completely, or stop two seconds short and delay a reply so that the client's
 * timer wins. Most end by comparing the client's state with that of a login. The last test gives
 * replies directly to apply().
 */
#include "game/research/research_requests.h"
#include "support/city_test.h"

namespace morvask::test {
namespace {

using enum ReturnCode;

class ResearchTest : public CityTest {
protected:
    static constexpr int kBansheeAttack = 101;

    // Each test starts from this rich player with a research centre of level 2 and reputation
    // level 2. The reputation is what caps the levels in the first test.
    ResearchTest() {
        given([](devserver::Player& p) {
            enrich(p);
            build(p, fixedBldLocation::study, BuildingKind::ResearchCentre, 2);
            p.profile().reputationLevel = 2;
        });
    }

    static TechnologiesInfoMgr& research() { return TechnologiesInfoMgr::get(); }
    // Returns a copy of the first entry, so it stays usable after the order has left the queue.
    // The queue must not be empty when this is called.
    static TechnologyQueueItem order() { return research().getQueue().begin()->second; }
};

TEST_F(ResearchTest, RaisesItsLevelAndTheFightPowerUpToTheReputation) {
    const auto power = player().getPlayerFight();
    ASSERT_EQ(run(LevelUpTechnologyCommand{kBansheeAttack, false}).state, SUCCESS);
    EXPECT_EQ(run(LevelUpTechnologyCommand{2, false}).state, QUEUE_FULL);
    expectMirrorMatchesLogin(*this);
    EXPECT_EQ(research().checkMinTimeId(), kBansheeAttack);
    // One second more than the remaining time makes sure that the timer has fired.
    passTime(order().remainingSec() + 1);
    EXPECT_EQ(research().getTechLevel(kBansheeAttack), 1);

    run(LevelUpTechnologyCommand{kBansheeAttack, false});
    // The second level is finished by the speed-up instead of the timer. Both ways report to the
    // server, hence two finish requests below.
    run(ClearTechnologyTimeCammand{order()});
    EXPECT_DOUBLE_EQ(player().getAircraftAttributes(1).attack, 3.3);
    EXPECT_GT(player().getPlayerFight(), power);
    EXPECT_EQ(server.count<protocol::ScienceQueueFinished>(), 2);
    // The research now stands at level 2, equal to the reputation, so a third level is refused.
    // Research 108 fails for another reason, the level of the building.
    EXPECT_EQ(run(LevelUpTechnologyCommand{kBansheeAttack, false}).state, CONDITIONS_NOT_MET);
    EXPECT_EQ(run(LevelUpTechnologyCommand{108, false}).state, BUILDING_LEVEL_TOO_LOW);
    expectMirrorMatchesLogin(*this);
}

TEST_F(ResearchTest, ASpeedUpThatTheTimerOvertakesRaisesTheLevelOnce) {
    run(LevelUpTechnologyCommand{2, false});
    // With 2 seconds left and a reply that takes 5, the timer finishes the research about 3
    // seconds before the reply. The reply must then leave the level at 1 instead of raising it to
    // 2.
    passTime(order().remainingSec() - 2);
    server.next<protocol::ClearTechnologyTime>({.delaySeconds = 5});
    EXPECT_EQ(run(ClearTechnologyTimeCammand{order()}).state, SUCCESS);
    EXPECT_EQ(research().getTechLevel(2), 1);
    expectMirrorMatchesLogin(*this);
}

/// The server takes the order off as the request comes; its reply comes after the client's timer has finished it.
TEST_F(ResearchTest, ACancelThatTheTimerOvertakesPutsTheLevelBack) {
    const auto power = player().getPlayerFight();
    run(LevelUpTechnologyCommand{kBansheeAttack, false});
    passTime(order().remainingSec() - 2);
    server.next<protocol::CancelLevelUpTechnology>({.delaySeconds = 5});
    EXPECT_EQ(run(CancelLevelUpTechnologyCommand{order()}).state, SUCCESS);
    EXPECT_EQ(research().getTechLevel(kBansheeAttack), 0);
    // The timer had already raised the level, so the cancel has to undo the gain in fight power
    // together with the level.
    EXPECT_EQ(player().getPlayerFight(), power);
    expectMirrorMatchesLogin(*this);
}

TEST_F(ResearchTest, ACancelEndsTheTicksAndLeavesTheLevel) {
    run(LevelUpTechnologyCommand{2, false});
    const TechnologyQueueItem cancelled = order();
    run(CancelLevelUpTechnologyCommand{cancelled});
    // Listening starts only after the cancel, so any tick heard comes from a timer that outlived
    // the order.
    hear(research(), TechnologiesInfoMgr::EVT_TYPE_UPDATE_REMAINING_TIME, "tick");
    passTime(90);
    EXPECT_THAT(heard, testing::IsEmpty());
    EXPECT_EQ(research().getTechLevel(2), 0);
    // The copy taken before the cancel still names the old order, which the server no longer has.
    EXPECT_EQ(run(CancelLevelUpTechnologyCommand{cancelled}).state, NOT_IN_QUEUE);
    expectMirrorMatchesLogin(*this);
}

TEST_F(ResearchTest, AReplyForAResearchThatTheTableLacksIsRefusedWhole) {
    // The request layer tells the player that such a reply was unreadable: none of it may have been applied.
    const auto diamonds = player().getDiamond();
    for (const int sid : {0, 10, -1}) {
        SCOPED_TRACE(sid);
        // The reply carries a price of one gem, so a charge made before the failing table lookup
        // would show in the diamonds. This local order hides the fixture's method of the same
        // name.
        const LevelUpTechnologyCommand order{sid, true};
        EXPECT_THROW(order.apply({.queueId = 7, .endTimeSec = 600, .gems = 1}), std::out_of_range);
        EXPECT_EQ(player().getDiamond(), diamonds);
        EXPECT_THAT(research().getQueue(), testing::IsEmpty());
    }
}

}  // namespace
}  // namespace morvask::test
