/*
 * Builds an aircraft's display name from a comma-separated list of templates, one for each
 * quality.
 */
#include "game/aircraft/aircraft_utils.h"

#include "base/string_utils.h"
#include "rules/aircraft/aircraft_table.h"
#include "services/language.h"

namespace morvask {

std::string AircraftUtils::getRichName(const AircraftRow* row) {
    constexpr std::string_view kTemplatesKey = "ug_quality_lv";
    if (!row || row->name.empty() || !Language::has(kTemplatesKey)) return "?";
    const auto templates = StringUtils::split(Language::get(kTemplatesKey), ",");
    // Qualities count from 1 and templates from 0, so quality 2 takes the template at index 1.
    if (row->aircraftQuality < 1 || row->aircraftQuality > std::ssize(templates)) return "?";
    return replaceAll(templates[static_cast<size_t>(row->aircraftQuality - 1)], "#1", Language::get(row->name));
}

}  // namespace morvask
