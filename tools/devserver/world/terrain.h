#pragma once

#include <optional>

#include "devserver/battle/combat.h"
#include "protocol/world/node_info.h"

namespace morvask::devserver {

/// New cities are founded around this cell. The further from it, the higher the resource points' levels.
inline constexpr MapCell kWorldCentre{kWorldSize / 2, kWorldSize / 2};

struct ResourcePoint {
    MapNodeResLocType type;
    int level;

    /// As "oil_mine.17".
    std::string name() const;
    /// What a stationed squad collects in a minute.
    std::int64_t efficiency() const;
    /// Who defends it while no player does, and the experience for beating them.
    const ComputerEnemy& guard() const;
    std::int64_t exp() const;
};

/// The resource point on a cell. Points never change, so they follow from the world's seed and are not stored.
std::optional<ResourcePoint> resourcePointAt(std::uint32_t seed, MapCell cell);

}  // namespace morvask::devserver
