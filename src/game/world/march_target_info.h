#pragma once

#include "protocol/world/node_info.h"

namespace morvask {

/// The target of a march or a scout, as the player saw it on the map.
struct MarchTargetInfo {
    int x = 0;
    int y = 0;
    /// The target player; 0 for a resource point.
    PlayerId id;
    bool isProtection = false;
    AllianceId allianceId;

    static MarchTargetInfo of(const protocol::NodeInfo& node) {
        const protocol::NodeInfoPlayer* city = node.player();
        if (!city) return {node.x, node.y};
        return {node.x, node.y, city->playerId, city->isProtection, city->allianceId};
    }

    MapCell cell() const { return {x, y}; }
    bool isPlayer() const { return id.number() > 0; }
};

}  // namespace morvask
