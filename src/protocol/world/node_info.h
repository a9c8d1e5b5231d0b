#pragma once

#include <string>
#include <variant>

#include "protocol/world/map_cell.h"

namespace morvask {

enum class MapNodeType { PLAYER = 1, RES_LOC };

/// What a resource point yields. The values are the resource ids.
enum class MapNodeResLocType { RES_GOLD = 1, RES_STEEL, RES_OIL, RES_SILICON, RES_TATI };

namespace protocol {

/// What the map tells of a player's city.
struct NodeInfoPlayer {
    PlayerId playerId;
    int headId = 0;
    bool isProtection = false;
    std::int64_t fighting = 0;
    std::string name;
    /// 0 for none; there is no name then.
    AllianceId allianceId;
    std::string allianceName;
    int militaryRank = 0;
    int honor = 0;
    /// 101 to 104 for a city look; anything else is the ordinary city.
    int showType = 0;
};

struct NodeInfoResLoc {
    MapNodeResLocType resType = MapNodeResLocType::RES_GOLD;
};

/// An occupied cell of the world map.
struct NodeInfo {
    /// Of the city's owner, or of the resource point.
    int lvl = 0;
    int x = 0;
    int y = 0;
    std::variant<NodeInfoResLoc, NodeInfoPlayer> content;

    MapCell cell() const { return {x, y}; }
    MapNodeType type() const { return player() ? MapNodeType::PLAYER : MapNodeType::RES_LOC; }
    /// Each is null for the other type.
    const NodeInfoPlayer* player() const { return std::get_if<NodeInfoPlayer>(&content); }
    NodeInfoPlayer* player() { return std::get_if<NodeInfoPlayer>(&content); }
    const NodeInfoResLoc* resLoc() const { return std::get_if<NodeInfoResLoc>(&content); }

    /// An unknown type is refused: nothing behind it can be read.
    void fields(Wire& wire);
};

/// A node as the revenge reply tells it: a city without its look, anything else by its level and cell alone.
struct RevengeTarget : NodeInfo {
    void fields(Wire& wire);
};

}  // namespace protocol
}  // namespace morvask
