/*
 * Copies a received report, shifts its time and, except for a city, words the target's name in two
 * forms.
 */
#include "game/world/scout_report.h"

#include "game/world/resource_point_name.h"
#include "services/game_utils.h"

namespace morvask {

ScoutReport::ScoutReport(const protocol::ScoutInfo& received, const MarchTargetInfo& target)
    : ScoutInfo{received}, data{target} {
    time = GameUtils::modifyTimeZone(time);
    if (scoutType == ScoutType::City) return;
    // Parsed first, because targetName2 is overwritten below.
    const ResourcePointName name{targetName2};
    targetName = name.withLevel("Lv");
    targetName2 = name.withLevel();
}

}  // namespace morvask
