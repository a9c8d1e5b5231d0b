/*
 * Levels HP from nothing to the tier's maximum, adding up the cores each step asks for before
 * taking it.
 */
#include "rules/strengthening/aircraft_streng_info.h"

namespace morvask::test {
namespace {

TEST(StrengtheningRules, DataCoresFromNothingToTheMaximum) {
    for (const auto& [tier, total] : {std::pair{1, 105}, {2, 1135}, {3, 4703}, {4, 13080}, {5, 29245}}) {
        AircraftStrengInfo info = AircraftStrengInfo::of({}, tier);
        int cores = 0;
        for (; info.hpLevel < info.getMAXLevel(); info.levelUPHp()) cores += info.getHpNeedPropNum();
        EXPECT_EQ(cores, total) << "tier " << tier;

        // A further level-up at the maximum must change nothing.
        info.levelUPHp();
        EXPECT_EQ(info.hpLevel, 10 * tier);
    }
}

}  // namespace
}  // namespace morvask::test
