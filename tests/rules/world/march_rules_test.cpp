/*
 * Checks flight time, stationing and scout prices with plain function calls.
 */
#include "rules/world/march_rules.h"

#include <gtest/gtest.h>

#include "support/folders.h"

namespace morvask::test {
namespace {

TEST(MarchRules, FlightTimeIsRoundedBeforeTheBoostAndNotAfter) {
    const struct {
        MapCell to;
        MarchSpeed speed;
        double seconds;
    } cases[]{
        {{1, 1}, {}, 120},           {{2, 2}, {}, 130},
        {{4, 5}, {}, 170},           {{61, 81}, {10}, 746},
        {{61, 81}, {10, true}, 373}, {{61, 81}, {10, true, 10}, 335.7},
        {{10, 1}, {1}, 200},         {{1, 1}, {0, false, -1}, 120},
    };
    // The 746 seconds are already whole; the boost halves them to 373, and 10 percent off gives
    // 335.7, whose fraction must survive.
    for (const auto& [to, speed, seconds] : cases) EXPECT_DOUBLE_EQ(marchTime({1, 1}, to, speed), seconds);
}

TEST(MarchRules, AStationLastsUntilTheSquadIsFull) {
    useBuiltTables();
    protocol::March march{.resourceEfficiency = 50};
    EXPECT_EQ(stationTime(march), 0);

    march.armyExpeditionAircrafts[2] = {1, 10};
    EXPECT_EQ(stationTime(march), 1200);
    // A full load of 1000 takes 1200 seconds, so 300 seconds bring a quarter, and 5000 bring no
    // more than 1000.
    EXPECT_EQ(collectedAfter(march, 300), 250);
    EXPECT_EQ(collectedAfter(march, 5000), 1000);

    march.resourceEfficiency = 0;
    // Without efficiency the squad never fills, hence infinity.
    EXPECT_TRUE(std::isinf(stationTime(march)));
}

TEST(MarchRules, AScoutBeyondThePriceListCostsItsLastPrice) {
    EXPECT_EQ(scoutPrice(1), 20);
    EXPECT_EQ(scoutPrice(60), 33700);
    EXPECT_EQ(scoutPrice(70), 33700);
}

}  // namespace
}  // namespace morvask::test
