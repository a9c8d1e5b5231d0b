/*
 * Fights campaign battles against the test server and checks what they unlock, cost and award. The
 * fixture's fight() asks for a battle, simulates it again on the client and applies a win to the
 * models. The tests then compare those models with the server's, claim star boxes, and check that
 * the bonuses shown by the client are the ones the server fights with.
 */
#include "game/aircraft/aircraft_manager.h"
#include "game/award/award_data_decoder.h"
#include "game/campaign/battles_info_mgr.h"
#include "game/campaign/campaign_requests.h"
#include "game/player/player_instance.h"
#include "game/props/props_info_mgr.h"
#include "rules/battle/battle_simulation.h"
#include "support/city_test.h"

namespace morvask::test {
namespace {

class Campaign : public CityTest {
protected:
    /// Fights, and does to the models what the fight entry and the result panel do.
    protocol::StarFightReply fight(int sid, const protocol::AircraftSlotList& squad) {
        // A refusal is reported by EXPECT below and the function goes on, since the fatal ASSERT
        // macros cannot be used in a function that returns a value.
        const auto [state, reply] = run(GetChapterFightDataCommand{{sid, squad}});
        EXPECT_EQ(state, ReturnCode::SUCCESS);
        // The client has to reach the server's winner from the same initial data.
        EXPECT_EQ(BattleSimulation{reply.fightInitData}.run(), Camp{reply.fightInitData.winner});
        // Energy, stars and awards are applied for a win alone, so after a defeat the models
        // differ if the server charged energy.
        if (reply.isWinner) {
            PlayerInstance::get().addPlayerEnergy(-1);
            BattlesInfoMgr::get().setBattleFinished(sid, reply.starNum);
            AwardDataDecoder::addAWard(reply.awardData);
        }
        return reply;
    }
};

TEST_F(Campaign, ANewAccountWinsTheFirstTwoBattlesWithOneSquad) {
    const protocol::AircraftSlotList squad = PlayerInstance::get().getMaxFightTeam();
    // Battle 2 stays locked until battle 1 is won, so this has to come before the first fight.
    EXPECT_EQ(run(GetChapterFightDataCommand{{2, squad}}).state, ReturnCode::LOCKED);
    EXPECT_EQ(run(GetChapterFightDataCommand{{1, {}}}).state, ReturnCode::INVALID_SQUAD);

    EXPECT_EQ(fight(1, squad).starNum, 3);
    EXPECT_EQ(fight(2, squad).starNum, 3);
    // The same squad fights again and again, so none of it may be in repair.
    EXPECT_FALSE(AircraftManager::get().judgeAirIsRepair());
    EXPECT_TRUE(fight(1, squad).awardData.aircrafts.empty()) << "the first win's gift comes once";
    expectMirrorMatchesLogin(*this);

    given([](const devserver::Player& player) { player.profile().pvePoint = 0; });
    EXPECT_EQ(run(GetChapterFightDataCommand{{1, squad}}).state, ReturnCode::LACK_OF_ENERGY);
}

TEST_F(Campaign, ADefeatSendsTheSquadToRepairAndCostsNoEnergy) {
    // Marking battle 99 as won opens battle 100, which this squad is too weak for.
    given([](const devserver::Player& player) { campaign::setBattleFinished(player.record().battlesInfo, 99, 1); });
    EXPECT_FALSE(fight(100, fullSquad(1, 3)).isWinner);
    EXPECT_EQ(AircraftManager::get().aircraftBox.getNum(1), 2);
    EXPECT_EQ(AircraftManager::get().aircraftBox.getRepairNum(), 18);
    expectMirrorMatchesLogin(*this);
}

TEST_F(Campaign, StarsOpenBoxesAndRaiseChapterBuffs) {
    const auto squad = givenAVeteran();
    for (int sid = 1; sid <= 5; ++sid) fight(sid, squad);
    // Five battles are not enough for the first box of chapter 1; the sixth opens it.
    EXPECT_EQ(run(GetChapterAwardCommand{{1, 0}}).state, ReturnCode::CONDITIONS_NOT_MET);

    fight(6, squad);
    EXPECT_EQ(BattlesInfoMgr::get().getChapterBuffsInfo().levelOf(2), 1);
    EXPECT_EQ(run(GetChapterAwardCommand{{1, 0}}).reply.props, (std::vector<SidCount>{{201, 3}}));
    EXPECT_TRUE(BattlesInfoMgr::get().getStarAwardIsGet(1, 0));
    EXPECT_EQ(run(GetChapterAwardCommand{{1, 0}}).state, ReturnCode::ALREADY_CLAIMED);
    expectMirrorMatchesLogin(*this);
}

TEST_F(Campaign, AClaimOfAStarBoxThatChaptersLackIsRefusedWhole) {
    // The request layer tells the player that such a reply was unreadable: none of it may have been applied.
    const auto diamonds = PlayerInstance::get().getDiamond();
    for (const int index : {3, 32, 128, -1}) {
        SCOPED_TRACE(index);
        const GetChapterAwardCommand claim{{1, index}};
        EXPECT_THROW(claim.apply({.gems = 50}), std::out_of_range);
        // The 50 gems of the reply must not reach the balance, nor may any real box be marked as
        // claimed.
        EXPECT_EQ(PlayerInstance::get().getDiamond(), diamonds);
        for (int box = 0; box < kStarBoxes; ++box) EXPECT_FALSE(BattlesInfoMgr::get().getStarAwardIsGet(1, box));
    }
}

TEST_F(Campaign, TheBattleRecordCarriesEveryBonusThatTheClientShows) {
    given([](const devserver::Player& player) {
        protocol::CityRecord& city = player.city();
        city.technologiesInfo.infos.levels[101] = 2;
        city.skills.levels = {{1, 3}, {5, 4}};
        city.chapterBuffs.infos[7] = 2;
        city.strengthening.tiers = {{1, 10, 0}};
        city.accessories.accessories = {{4, 101, 10}};
        city.accessories.slots[0][3] = 101;
        player.extendBuff(Prop_temp.at(108).buffSid, 600);
    });
    // The percentages are added up before they multiply, and the flat 1.5 comes last: 3 * 1.265 +
    // 1.5 = 5.295. Multiplying them one after another would give about 5.37.
    const double attack = 3 * (1 + (10 + 4 + 10 + 2.5) / 100) + 1.5;
    EXPECT_NEAR(PlayerInstance::get().getAircraftAttributes(1).attack, attack, 1e-9);

    const protocol::BattleCamp camp = fight(1, fullSquad(1, 3)).fightInitData.camp1;
    // The wider tolerance allows for a value rounded to two decimals: 5.295 may arrive as 5.29 or
    // 5.30, which is 0.005 off.
    EXPECT_NEAR(camp.aircrafts[0].singleAttack, attack, 0.0051);
    EXPECT_EQ(camp.aircrafts[0].baseHit, 3);
    EXPECT_EQ(camp.aircrafts[0].restraint, 0.25);
    // Bit 2 alone is set, for the one buff given above.
    EXPECT_EQ(camp.playerBuffCode, 0b100U);
}

}  // namespace
}  // namespace morvask::test
