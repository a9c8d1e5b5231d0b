/*
 * Pins the arithmetic of player progress: levels bought with points, energy that returns over
 * time, its price, and the strength of aircraft and squads. Most cases sit on a boundary, such as
 * a top level, a full store or the largest int. The squad test supplies its own value function, so
 * its totals do not depend on the aircraft table.
 */
#include "rules/player/progression.h"

#include <gmock/gmock.h>

#include <limits>

#include "rules/player/fight_power.h"
#include "support/folders.h"

namespace morvask {
namespace {

class ProgressionTest : public testing::Test {
protected:
    ProgressionTest() { test::useBuiltTables(); }
};

TEST_F(ProgressionTest, PointsCarryIntoLevels) {
    struct Case {
        LevelProgress (*settle)(LevelProgress);
        LevelProgress before;
        LevelProgress after;
    };
    // Points pay for levels and the remainder is kept: 650 at level 1 buys two levels and leaves
    // 50. At the top level the points stay unspent. The 4'000'000'000 case does not fit a signed
    // 32-bit int.
    const Case cases[] = {
        {settlePlayerLevel, {1, 650}, {3, 50}},
        {settlePlayerLevel, {1, 99}, {1, 99}},
        {settlePlayerLevel, {69, 4'000'000'000}, {70, 173'707'100}},
        {settleReputation, {0, 1'000}, {4, 0}},
        {settleReputation, {69, 7'050}, {70, 0}},
        {stepVipLevel, {0, 15}, {1, 0}},
        {stepVipLevel, {1, 1'000}, {2, 555}},
        {stepVipLevel, {12, 9'000'000}, {12, 9'000'000}},
    };
    for (const auto& [settle, before, after] : cases)
        EXPECT_EQ(settle(before), after) << before.level << " " << before.points;
}

TEST_F(ProgressionTest, EnergyRecoversInWholeIntervalsUpToTheLimit) {
    // From 1'000 to 5'000 two intervals of 1'800 seconds fit, so the clock moves to 4'600 and the
    // other 400 seconds still count towards the next point. It moves even when the limit swallows
    // points, and 25, already above the limit, is not cut.
    for (const auto& [before, after] : {std::pair{17, 19}, {19, 20}, {25, 25}}) {
        const EnergyState energy = recoverEnergy({before, 1'000}, 5'000);
        EXPECT_EQ(energy.points, after);
        EXPECT_EQ(energy.recoverSec, 4'600);
    }
    EXPECT_EQ(recoverEnergy({3, 1'000}, 900).recoverSec, 1'000);
}

TEST_F(ProgressionTest, TheEnergyPriceStartsAtFiveAndStopsAtTheLargestInt) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    constexpr int kLeast = std::numeric_limits<int>::min();
    EXPECT_EQ(energyPrice(0), 5);
    EXPECT_EQ(energyPrice(1), 10);
    // The price is 5 × (count + 1): 429'496'729 × 5 = 2'147'483'645 still fits an int. One
    // purchase more would overflow, so the price stays at the largest int.
    EXPECT_EQ(energyPrice(429'496'728), 2'147'483'645);
    EXPECT_EQ(energyPrice(429'496'729), kLargest);
    EXPECT_EQ(energyPrice(kLargest), kLargest);
    // A count below 0 is none bought: the day's first price, never a smaller one.
    EXPECT_EQ(energyPrice(-1), 5);
    EXPECT_EQ(energyPrice(-2), 5);
    EXPECT_EQ(energyPrice(kLeast), 5);
}

TEST_F(ProgressionTest, ThreeLevelsGiveTheAircraftPerSlot) {
    EXPECT_EQ(maxAircraftPerSlot(5, 0, 0), 10);
    EXPECT_EQ(maxAircraftPerSlot(10, 10, 10), 61);
    EXPECT_EQ(maxAircraftPerSlot(70, 60, 61), 543 + 270 + 270);
}

TEST_F(ProgressionTest, PercentagesComeBeforeStrengthening) {
    AircraftRow row = Aircraft_temp.at(1);
    row.attack = 50;
    row.hp = 200;
    row.critResist = 0;
    // Attack becomes 50 × 1.8 + 10 = 100, and the root of 100 × 200 is 141.42. Adding the 10
    // before the percentage would give 108.
    EXPECT_NEAR(10 * fightValue(row, {.attackPercent = 80, .fixedAttack = 10}), 141.42, 0.01);
    EXPECT_NEAR(10 * fightValue(row, {.hit = 60, .armor = 40}), 141.42, 0.01);
}

TEST_F(ProgressionTest, TheBestSquadTakesTheStrongestSlotsFirst) {
    const FightValueOf value = [](int sid) { return sid == 3 ? 0 : sid == 5 ? 2.5 : 1; };
    protocol::IdleAircrafts pool;
    EXPECT_EQ(fightPower(pool, 10, value), 1);

    pool.of(1) = 25;
    pool.of(2) = 10;
    pool.of(3) = 99;
    pool.of(5) = 3;
    using Slot = protocol::AircraftSlot;
    // Full slots are worth 10 each, the three of kind 5 are worth 7.5 and the last five of kind 1
    // are worth 5. Kind 3 is worth nothing and is left out, so the sixth slot stays empty. The sum
    // of 42.5 is cut to 42.
    EXPECT_THAT(bestSquad(pool, 10, value),
                testing::ElementsAre(Slot{1, 10}, Slot{1, 10}, Slot{2, 10}, Slot{5, 3}, Slot{1, 5}, Slot{}));
    EXPECT_EQ(fightPower(pool, 10, value), 42);
}

}  // namespace
}  // namespace morvask
