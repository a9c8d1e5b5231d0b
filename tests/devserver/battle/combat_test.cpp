/*
 * Holds the campaign's opponents to a steadily rising strength and checks that an empty camp falls
 * without a fight. Both tests call useBuiltTables before they read a table.
 */
#include "devserver/battle/stage_tables.h"
#include "rules/campaign/campaign_tables.h"
#include "support/folders.h"

namespace morvask::devserver {
namespace {

double strengthOf(const ComputerEnemy& enemy) {
    // The enemy's bonus raises attack and hit points alike, so a stage can grow harder with the
    // same squad.
    return squadValue(enemy.squad, [&](int sid) {
        return fightValue(Aircraft_temp.at(sid), {.attackPercent = enemy.bonus, .hpPercent = enemy.bonus});
    });
}

TEST(Combat, EveryCampaignBattleShowsItsOpponentAndIsALittleHarderThanTheLast) {
    test::useBuiltTables();
    ASSERT_EQ(kCampaignBattles.size(), Battle_temp.size());
    for (const StageRow& stage : kCampaignBattles) {
        SCOPED_TRACE(stage.sid);
        EXPECT_GT(stage.enemy.squad.countOf(Battle_temp.at(stage.sid).mainAircraftSid), 0);
        if (stage.sid == 1) continue;
        const double step = strengthOf(stage.enemy) / strengthOf(kCampaignBattles.at(stage.sid - 1).enemy);
        EXPECT_GT(step, 1);
        // If a stage up to 16 follows one of strength 100, it must stay below 180; from stage 17
        // on, below 115.
        EXPECT_LT(step, stage.sid <= 16 ? 1.8 : 1.15);
    }
}

TEST(Combat, AnEmptyCampIsBeatenWithoutAFight) {
    test::useBuiltTables();
    Random random;
    const ComputerEnemy raiders = kCampaignBattles.at(20).enemy;
    const Battle battle = fight(random, computerCamp(raiders), computerCamp({}));
    EXPECT_TRUE(battle.attackerWon);
    EXPECT_EQ(battle.attacker.survivors, raiders.squad);
    EXPECT_FALSE(battle.report().isplayBack);
}

}  // namespace
}  // namespace morvask::devserver
