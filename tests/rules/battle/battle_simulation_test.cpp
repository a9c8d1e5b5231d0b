/*
 * Tests target choice, damage and failure conditions apart, and then whole battles built in
 * memory. A simulation is either stepped with advance, which reports a new round, an attack or the
 * end, or played through with run, which gives the winner. The fixture loads the tables first.
 * Squadrons of kWall outlast the round limit, so the order of attacks can be watched without
 * losses.
 */
#include "rules/battle/battle_simulation.h"
#include "rules/battle/attack_type_calcer.h"
#include "rules/battle/failure_conditions_calcer.h"
#include "support/folders.h"

namespace morvask::test {
namespace {

using protocol::BattleSlot;
using protocol::FightInitData;
using Step = BattleSimulation::Step;
using testing::ElementsAre;

/// Too tough and too weak for any battle to end before the round limit.
constexpr BattleSlot kWall{.sid = 1, .count = 1, .singleAttack = 1, .singleHp = 100000};

class BattleRules : public testing::Test {
protected:
    BattleRules() { useBuiltTables(); }

    static CampAircrafts campAt(const std::vector<int>& locs) {
        CampAircrafts camp;
        for (const int loc : locs) camp[loc].emplace(kWall);
        return camp;
    }

    /// The attackers of the first round, as "camp:position".
    static std::string firstRound(const FightInitData& record) {
        BattleSimulation battle{record};
        // The first step opens the round and has to be taken before attacks follow; the loop then
        // stops at the first step that is not an attack.
        EXPECT_EQ(battle.advance(), Step::NextRound);
        std::string order;
        while (battle.advance() == Step::Attack) {
            order += fmt::format("{}:{} ", static_cast<int>(battle.lastAttack().src.camp), battle.lastAttack().src.loc);
        }
        return order;
    }
};

TEST_F(BattleRules, TargetsFollowTheAttackType) {
    using enum AttackType;
    // Positions n and n + 3 share a column. In the first case AT_1 takes 3 because 0 is gone, then
    // 1 ahead of 4, then 5 for the missing 2. The order of the targets is part of the check.
    const struct {
        AttackType type;
        int srcLoc;
        std::vector<int> living, targets;
    } cases[] = {
        {AT_1, 0, {1, 3, 4, 5}, {3, 1, 5}},
        {AT_2, 1, {0, 1, 4}, {1}},
        {AT_2, 4, {0, 5}, {5}},
        {AT_2, 5, {0, 4}, {4}},
        {AT_3, 3, {1, 2, 4}, {1, 4}},
        {AT_3, 0, {1, 3}, {3}},
        {AT_4, 2, {0, 2, 5}, {0, 2, 5}},
    };
    for (const auto& each : cases) {
        const auto targets = AttackTypeCalcer::getTargets(each.type, each.srcLoc, campAt(each.living));
        EXPECT_EQ(std::vector(targets.begin(), targets.end()), each.targets) << "case " << &each - cases;
    }
}

TEST_F(BattleRules, CampsTakeTurnsAndASecondAttackFollowsAtOnce) {
    FightInitData record;
    record.camp1.aircrafts = {kWall, {}, {}, {}, kWall};
    record.camp2.aircrafts = {{{}, kWall, kWall, kWall, {}, kWall}};
    // Both 0 and 2 let camp 1 begin. The camps alternate until camp 1 has used its two squadrons,
    // and camp 2 then attacks with the rest of its own.
    for (const int first : {0, 2}) {
        record.first = first;
        EXPECT_EQ(firstRound(record), "1:0 2:1 1:4 2:2 2:3 2:5 ");
    }

    record.first = 1;
    // With 100, a camp 1 squadron strikes twice before the turn passes.
    record.camp1.continuesAT_1 = 100;
    EXPECT_EQ(firstRound(record), "2:1 1:0 1:0 2:2 1:4 1:4 2:3 2:5 ");
}

TEST_F(BattleRules, TheDefenderWinsAfterTheLastRound) {
    FightInitData record;
    record.camp1.aircrafts[0] = record.camp2.aircrafts[0] = kWall;
    BattleSimulation battle{record};
    EXPECT_EQ(battle.run(), Camp::CAMP2);
    EXPECT_EQ(battle.curRound(), BattleSimulation::MAX_ROUND_COUNT);

    EXPECT_EQ(BattleSimulation{FightInitData{}}.run(), Camp::CAMP2);
}

TEST_F(BattleRules, ADamagedAircraftFightsOn) {
    AircraftLogicCalcer squadron{{.sid = 9, .count = 5, .singleHp = 260}};
    // The count is the remaining hit points divided by 260, rounded up: 1300 - 300 = 1000 gives 4,
    // 260 gives 1, and a single point still gives 1. The braces make the calls run from left to
    // right.
    EXPECT_THAT(
        (std::array{squadron.beAttack(300), squadron.beAttack(740), squadron.beAttack(259), squadron.beAttack(1)}),
        ElementsAre(4, 1, 1, 0));
}

TEST_F(BattleRules, FailureConditionsReplaceTheLastSquadronRule) {
    const CampAircrafts camp = campAt({0, 5});
    EXPECT_FALSE(FailureConditionsCalcer::calc(camp, {}));
    // Each listed position must be at or below its limit: 4 is empty and 5 has one aircraft. With
    // a limit of 0 for position 5 the camp fights on.
    EXPECT_TRUE(FailureConditionsCalcer::calc(camp, protocol::PositionLimits{{{4, 1}, {5, 1}}}));
    EXPECT_FALSE(FailureConditionsCalcer::calc(camp, protocol::PositionLimits{{{4, 1}, {5, 0}}}));
    EXPECT_TRUE(FailureConditionsCalcer::calc(camp, protocol::TotalLimit{2}));
    EXPECT_FALSE(FailureConditionsCalcer::calc(camp, protocol::TotalLimit{1}));
}

TEST_F(BattleRules, TheScriptedFirstBattleIsLostEarly) {
    const FightInitData record = firstFightData();
    BattleSimulation battle{record};
    EXPECT_EQ(battle.run(), Camp{record.winner});
    EXPECT_LE(battle.curRound(), 2);
    EXPECT_LE(std::max(battle.countAt(Camp::CAMP1, 4), battle.countAt(Camp::CAMP1, 5)), 1);
}

}  // namespace
}  // namespace morvask::test
