/*
 * Looks up, stores and prices the strengthening of an aircraft tier. An AircraftStrengInfo is a
 * copy, so raised levels reach the player's record only through storeIn.
 */
#include "rules/strengthening/aircraft_streng_info.h"

#include <algorithm>
#include <cmath>

#include "rules/props/prop_table.h"

namespace morvask {

AircraftStrengInfo AircraftStrengInfo::of(const protocol::AircraftStrengBoxRecord& box, int tier) {
    const auto found = std::ranges::find(box.tiers, tier, &AircraftStrengRecord::fighterLevel);
    // A tier without a record starts as a default one that carries just its number.
    return {found == box.tiers.end() ? AircraftStrengRecord{.fighterLevel = tier} : *found};
}

void AircraftStrengInfo::storeIn(protocol::AircraftStrengBoxRecord& box) const {
    // Replaces the tier's record, or appends one if there is none yet.
    const auto found = std::ranges::find(box.tiers, fighterLevel, &AircraftStrengRecord::fighterLevel);
    (found == box.tiers.end() ? box.tiers.emplace_back() : *found) = *this;
}

int AircraftStrengInfo::needPropNum(int level) const {
    // Tier 3 at level 4 gives 81 + 55.9, cut to 136, so 13 cores. Tier 1 at level 0 gives 2, which
    // the floor lifts from 0 to 1.
    const int total = static_cast<int>(std::pow(fighterLevel, 4) + std::pow(level + 1, 2.5));
    return std::max(1, total / 10);
}

double missingCoresPrice(int missingCores) {
    constexpr double kShareOfShopPrice = 0.8;
    return kShareOfShopPrice * Prop_temp.at(propSid::kDataCore).price * missingCores;
}

}  // namespace morvask
