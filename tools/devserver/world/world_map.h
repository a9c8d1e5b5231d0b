#pragma once

#include <map>

#include "devserver/world/terrain.h"

namespace morvask::devserver {

/// What stands where.
struct WorldMap {
    static constexpr std::string_view kKind = "worldMap";

    std::uint32_t seed = 0;
    /// Their owners, by cell. A city never stands on a resource point.
    std::map<MapCell, Id> cities;

    static WorldMap& of(Context context);

    std::optional<ResourcePoint> pointAt(MapCell cell) const { return resourcePointAt(seed, cell); }
    /// 0 for none.
    Id ownerAt(MapCell cell) const;
    bool isFree(MapCell cell) const { return cell.isInWorld() && !cities.contains(cell) && !pointAt(cell); }

    void fields(protocol::Wire& wire);
};

MapCell homeOf(const Player& player);

/// Gives a new player a cell near the centre, within sight of a point of level 1.
void foundCity(Context context);
/// The same, on a cell that lies at least `cells` across or down from every other city.
void foundCityApart(Context context, int cells);
/// To a cell that is free.
void moveCity(Context context, MapCell cell);

/// A cell as it is now; absent for an empty one.
std::optional<protocol::NodeInfo> nodeAt(Context context, MapCell cell);

/// Tells everyone if the player's shield has gone up or down since the last call.
void announceShield(Context context);

/// Gives the computer players' cities something to see and to plunder.
void furnishComputerCities(Context world);

}  // namespace morvask::devserver
