/*
 * Checks repair prices for single kinds and for a whole list.
 */
#include "rules/aircraft/repair_prices.h"
#include "support/folders.h"

namespace morvask::test {
namespace {

TEST(RepairPrices, DiamondsAreRoundedOnceForAllKinds) {
    useBuiltTables();
    const protocol::RepairAircrafts repair{{{1, 3}, {2, 0}, {20, 10}}};
    EXPECT_EQ(repairSingleAirGems(repair, 1), 1);
    EXPECT_EQ(repairSingleAirGems(repair, 2), 0);
    EXPECT_EQ(repairSingleAirGems(repair, 20), 6);
    // Priced alone, the kinds come to 1 + 0 + 6 = 7; rounding their sum once gives 6.
    EXPECT_EQ(repairAllAirGems(repair), 6);
    EXPECT_EQ(repairAllAirMoney(repair), 160015);
}

}  // namespace
}  // namespace morvask::test
