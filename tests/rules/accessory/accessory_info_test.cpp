/*
 * Checks what an accessory costs to raise, what it adds and what it returns when taken apart, at
 * chosen kinds and levels. The accessories come from one helper, which loads the tables before it
 * builds one, so the tests need not do that themselves.
 */
#include "rules/accessory/accessory_info.h"
#include "support/folders.h"

namespace morvask::test {
namespace {

using enum AccessoryStat;

AccessoryInfo accessory(int sid, int level, int reLevel = 0) {
    useBuiltTables();
    return AccessoryInfo{{.sid = sid, .id = 1, .level = level, .reLevel = reLevel}};
}

TEST(AccessoryRules, LevelUpPricesAndRates) {
    // The rate falls with the level, from 100 at 1 and 3 to 60 at 20 and 5 at 59. At 59, kind 31
    // has the same rate as kind 1 but costs 100 items instead of 12.
    const struct {
        int sid, level, gold, items, rate;
    } cases[] = {
        {1, 1, 5000, 1, 100},    {1, 3, 6100, 1, 100},    {11, 10, 35400, 1, 80},     {1, 40, 207400, 2, 20},
        {21, 20, 153100, 1, 60}, {1, 59, 1268400, 12, 5}, {31, 59, 10066800, 100, 5}, {1, 5, 7400, 1, 90},
    };
    for (const auto& each : cases) {
        const AccessoryInfo info = accessory(each.sid, each.level);
        EXPECT_EQ(std::tuple(info.levelUpCost(), info.levelUpCostAccessoryPropNums(), info.getSuccessRate()),
                  std::tuple(each.gold, each.items, each.rate))
            << "kind " << each.sid << " at level " << each.level;
    }
    EXPECT_EQ(accessory(1, 60).getSuccessRate(), 5);
}

TEST(AccessoryRules, BonusesGrowWithLevelAndReform) {
    EXPECT_DOUBLE_EQ(accessory(1, 1).getAdd(life), 50);
    EXPECT_DOUBLE_EQ(accessory(31, 60, 5).getAdd(life), 15000);
    EXPECT_DOUBLE_EQ(accessory(3, 10).getAdd(antiRestraint), 25);
    EXPECT_DOUBLE_EQ(accessory(3, 10).getAdd(attack), 0);
    EXPECT_DOUBLE_EQ(accessory(12, 10).getLevelAddDiff(attack), 75);
    EXPECT_NEAR(accessory(12, 10).getReLevelAddDiff(attack), 75, 1e-9);
    // At level 60 and reform 5 there is no next step, and the gain is reported as 0.
    EXPECT_EQ(accessory(1, 60, 5).getLevelAddDiff(life), 0);
    EXPECT_EQ(accessory(1, 60, 5).getReLevelAddDiff(life), 0);

    EXPECT_EQ(accessory(33, 1, 5).getAdd(dodge), 5);
    EXPECT_EQ(accessory(33, 1, 5).getAdd(hit), 0);
    EXPECT_EQ(accessory(24, 1, 1).getReLevelAddDiff(hit), 0.2);
    EXPECT_EQ(accessory(24, 1).judgeHitOrDodge()->uc1, "uc793");
    EXPECT_FALSE(accessory(14, 1, 5).judgeHitOrDodge());
}

TEST(AccessoryRules, DecomposingReturnsWhatWasPutIn) {
    EXPECT_EQ(accessory(1, 1, 2).reformCost(), 5);
    // No value means no further reform, which differs from a free one.
    EXPECT_EQ(accessory(1, 1, 5).reformCost(), std::nullopt);
    EXPECT_EQ(accessory(1, 60).getDecomposeBackCoin(), 13899800);

    // The refund covers the whole list: the fragments have one row for each sid and the gold is a
    // single sum.
    const auto refund = DecomposeRefund::of({accessory(31, 1, 1), accessory(11, 1, 5), accessory(1, 10)});
    EXPECT_EQ(refund.fragments, (std::vector<SidCount>{{206, 121}, {207, 10}}));
    EXPECT_EQ(refund.gold, 68300);
}

}  // namespace
}  // namespace morvask::test
