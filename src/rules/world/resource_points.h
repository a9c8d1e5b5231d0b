#pragma once

#include <array>
#include <string_view>

#include "protocol/world/node_info.h"
#include "rules/resources/resource.h"

namespace morvask {

/// A kind of resource point.
struct ResourcePointKind {
    /// How the server names it, as in "oil_mine.17".
    std::string_view key;
    /// The text key of its name.
    std::string_view name;
};

/// From resource 1 on.
inline constexpr std::array<ResourcePointKind, kResourceIds.size()> kResourcePointKinds{{
    {"gold_mine", "uc235"},
    {"steel_mine", "uc236"},
    {"oil_mine", "uc237"},
    {"silicon_mine", "uc238"},
    {"titanium_mine", "uc239"},
}};

constexpr ResourceId resourceOf(MapNodeResLocType type) {
    return static_cast<ResourceId>(type);
}

}  // namespace morvask
