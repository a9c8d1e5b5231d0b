/*
 * Looks the part before the dot up in a table of kinds to translate it, and keeps the part after
 * it as text.
 */
#include "game/world/resource_point_name.h"

#include "base/string_utils.h"
#include "rules/world/resource_points.h"
#include "services/language.h"

namespace morvask {

ResourcePointName::ResourcePointName(std::string_view serverName) {
    std::vector<std::string> pieces = StringUtils::split(serverName, ".");
    // Gives a name without a dot an empty level, so that pieces[1] exists.
    pieces.resize(2);
    const std::string key = replaceAll(pieces[0], "Lv", "");
    const auto known = std::ranges::find(kResourcePointKinds, key, &ResourcePointKind::key);
    kind = known == kResourcePointKinds.end() ? key : Language::get(known->name);
    level = pieces[1];
}

std::string ResourcePointName::withLevel(std::string_view separator) const {
    return level.empty() ? kind : fmt::format("{}{}{}", kind, separator, level);
}

}  // namespace morvask
