/*
 * Checks the counts of aircraft that the client keeps in its AircraftBox (idle, in the defence
 * squad, under repair) against the devserver while commands and pushes move aircraft between them.
 * A test sets the server's counts with given, runs a command, and reads the box that its reply has
 * updated. Aircraft must be neither lost nor counted twice on the way, also when a production
 * order ends around the same time. Formations are tested here too, as whether one can be flown
 * depends on the idle counts.
 */
#include "game/aircraft/aircraft_manager.h"
#include "game/aircraft/aircraft_requests.h"
#include "game/campaign/campaign_requests.h"
#include "game/formation/formation_requests.h"
#include "game/player/user_info.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "game/production/production_requests.h"
#include "rules/campaign/campaign_progress.h"
#include "support/city_test.h"

namespace morvask::test {
namespace {

using protocol::AircraftSlotList;
using Aircraft = CityTest;

AircraftBox& box() {
    return AircraftManager::get().aircraftBox;
}

// The old squad goes back before the new one is taken: 12 idle + 3 in defence - 2 × 5 = 5 idle,
// and the total stays 15.
TEST_F(Aircraft, TheDefenceSquadIsTakenFromTheIdleAircraft) {
    given([](const devserver::Player& player) {
        player.city().aircraftBox.idle.of(5) = 12;
        player.city().aircraftBox.defence[2] = {5, 3};
    });
    AircraftSlotList squad;
    squad[0] = squad[3] = {5, 5};
    ASSERT_EQ(run(SetDefenceCommand{{squad}}).state, ReturnCode::SUCCESS);
    EXPECT_EQ(box().getNum(5), 5);
    EXPECT_EQ(box().getAllAircrafts().of(5), 15);

    // Six positions of 3 need 18, more than the 15 there are. This and the two refusals after it
    // must leave the accepted squad in place.
    EXPECT_EQ(run(SetDefenceCommand{{fullSquad(5, 3)}}).state, ReturnCode::LACK_OF_AIRCRAFT);
    EXPECT_EQ(run(SetDefenceCommand{{{{{{5, 6}}}}}}).state, ReturnCode::INVALID_SQUAD) << "more than level 1 leads";
    EXPECT_EQ(run(SetDefenceCommand{{{{{{21, 1}}}}}}).state, ReturnCode::INVALID_SQUAD);
    EXPECT_EQ(box().getDefend(), squad);
    expectMirrorMatchesLogin(*this);
}

TEST_F(Aircraft, RepairingAllLeavesWhatCannotBePaidFor) {
    given([](const devserver::Player& player) {
        player.resources().money = 100;
        player.city().aircraftBox.repair.numBySid = {{1, 3}, {2, 50}, {3, 4}};
    });
    const std::int64_t gems = UserInfo::get().gems;
    // Marks five as busy on the client alone. The repair's reply must update the idle count
    // without dropping that, so the 23 free ones have the 3 repaired in and the 5 busy out.
    box().at(1).toBusingNum(5);

    // Money covers kinds 1 and 3 but not the 50 of kind 2. Skipping a kind must not stop the run,
    // since kind 3 comes after it; a second run finds nothing it can pay for and is refused.
    ASSERT_EQ(run(RepairAllArmyCommand{{false}}).state, ReturnCode::SUCCESS);
    EXPECT_EQ(box().getRepairNum(), 50);
    EXPECT_EQ(box().at(1).getFreeingNum(), 23);
    EXPECT_EQ(box().getNum(3), 4);
    EXPECT_EQ(run(RepairAllArmyCommand{{false}}).state, ReturnCode::LACK_OF_RESOURCES);

    ASSERT_EQ(run(RepairSingleArmyCommand{{2, true}}).state, ReturnCode::SUCCESS);
    EXPECT_EQ(UserInfo::get().gems, gems - 2);
    EXPECT_EQ(box().getNum(2), 50);
    EXPECT_FALSE(AircraftManager::get().judgeAirIsRepair());
    expectMirrorMatchesLogin(*this);
}

/// A repair's reply, and a lost battle's count of the kind that it lost, tell the idle counts as the server has them
/// as it handles the request: an order that had ended by then is in them, also while its end has not yet come round
/// on the client, which looks at its orders once a second.
TEST_F(Aircraft, ACountToldAfterAnOrderHasEndedOnTheServerHoldsTheOrderOnce) {
    enum class Told { RepairOfAll, RepairOfOne, LostBattle };
    const struct {
        const char* what;
        Told told;
        // The change expected besides the 21 recruits: 3 come back from repair, or 6 positions × 3
        // = 18 are lost.
        std::int64_t more;
    } cases[]{
        {"a repair of all kinds", Told::RepairOfAll, 3},
        {"a repair of one kind", Told::RepairOfOne, 3},
        {"a lost battle", Told::LostBattle, -18},
    };
    for (const auto& [what, told, more] : cases) {
        SCOPED_TRACE(what);
        given([](const devserver::Player& player) {
            player.city().aircraftBox.repair.numBySid = {{1, 3}};
            // Battle 99 is set as finished so that 100, fought below, can be entered.
            campaign::setBattleFinished(player.record().battlesInfo, 99, 1);
        });
        const std::int64_t idle = box().getNum(1);
        run(RecruitCommand{1, BuildingId{2}, 21});
        // Moves the clock without running the client: the order is over for the server, but still
        // in the client's queue, as checked below.
        clock.advance(25);
        if (told == Told::RepairOfOne) {
            ASSERT_EQ(run(RepairSingleArmyCommand{{1, true}}).state, ReturnCode::SUCCESS);
        } else if (told == Told::RepairOfAll) {
            ASSERT_EQ(run(RepairAllArmyCommand{{false}}).state, ReturnCode::SUCCESS);
        } else {
            ASSERT_FALSE(run(GetChapterFightDataCommand{{100, fullSquad(1, 3)}}).reply.isWinner);
        }
        EXPECT_THAT(AircraftProduceQueueMgr::get().getQueueItems(), testing::SizeIs(1))
            << "the client's end is to come";
        // Lets the client's own check of its orders come round. If it added the recruits to a
        // count that already held them, the result would be 21 too high.
        runFor(2);
        EXPECT_EQ(box().getNum(1), idle + 21 + more);
        expectMirrorMatchesLogin(*this);
    }
}

TEST_F(Aircraft, PushesReplaceTheCounts) {
    // Kind 99 is pushed first, so the pushes after it show that a kind the box does not hold does
    // not keep them from being applied.
    server.push(playerId(), protocol::SingleForcePush{99, 1});
    server.push(playerId(), protocol::SingleForcePush{7, 70});
    server.push(playerId(), protocol::RepairForcePush{{{{4, 2}}}});
    server.push(playerId(), protocol::DefenceTroopPush{fullSquad(7, 1)});
    sync();
    EXPECT_EQ(box().getNum(7), 70);
    EXPECT_EQ(box().getRepairNum(), 2);
    // 70 idle and one in each of the six defence positions.
    EXPECT_EQ(box().getAllAircrafts().of(7), 76);
}

TEST_F(Aircraft, FormationsOpenWithTheVipLevelAndAreKept) {
    given([](const devserver::Player& player) { player.profile().vipLevel = 4; });
    FormationBox& formations = FormationManager::get().formationBox;
    // Formation 2 asks for VIP level 5 and the player has 4. Making -1 the default is refused with
    // the same code.
    EXPECT_EQ(FormationBox::getFormationIsOpen(2).limitVipLvl, 5);
    EXPECT_EQ(run(SetFormationCommand{{2, fullSquad(1, 5)}}).state, ReturnCode::VIP_LEVEL_TOO_LOW);
    EXPECT_EQ(run(SetDefalutFormationCommand{{-1}}).state, ReturnCode::VIP_LEVEL_TOO_LOW);

    run(SetFormationCommand{{0, fullSquad(2, 1)}});
    run(SetFormationCommand{{1, fullSquad(1, 5)}});
    run(SetDefalutFormationCommand{{1}});
    // login() runs between the rounds, so the first sees what the replies have set and the second
    // what the server has stored.
    for (int round = 0; round < 2; ++round, login()) {
        EXPECT_TRUE(formations.getFormation(1).isDefault);
        EXPECT_EQ(formations.getFormation(1).aircrafts, fullSquad(1, 5));
        EXPECT_TRUE(formations.judgeAircraftNumIsEngough(0));
        // Formation 1 needs 6 × 5 = 30 of one kind. Each position alone could be filled, so the
        // check has to add up the positions before comparing with the idle count.
        EXPECT_FALSE(formations.judgeAircraftNumIsEngough(1)) << "positions are not added up";
        EXPECT_FALSE(formations.judgeAircraftNumIsEngough(2));
    }
}

}  // namespace
}  // namespace morvask::test
