/*
 * Decides whether a camp has lost: by limits per position, by a limit on its total, or else by
 * having no squadron left.
 */
#include "rules/battle/failure_conditions_calcer.h"

#include <algorithm>

namespace morvask::FailureConditionsCalcer {

bool calc(const CampAircrafts& aircrafts, const protocol::FailureConditions& conditions) {
    const auto countAt = [&](int loc) { return aircrafts.at(loc) ? aircrafts[loc]->count : 0; };

    if (const auto* limits = std::get_if<protocol::PositionLimits>(&conditions)) {
        // All limits must be met together: with 0 for loc 1 and 10 for loc 4, the camp loses once
        // loc 1 is empty and loc 4 has at most 10.
        return std::ranges::all_of(limits->argments,
                                   [&](const auto& limit) { return countAt(limit.first) <= limit.second; });
    }
    if (const auto* limit = std::get_if<protocol::TotalLimit>(&conditions)) {
        int total = 0;
        for (int loc = 0; loc < kBattlePositions; ++loc) total += countAt(loc);
        return total <= limit->argments;
    }
    return std::ranges::none_of(aircrafts, [](const auto& aircraft) { return aircraft.has_value(); });
}

}  // namespace morvask::FailureConditionsCalcer
