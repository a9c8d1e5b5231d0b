/*
 * Gives tests places to march to and squads to send, measured from the player's own city. The
 * city's place comes from the client's player, so that has to be filled in first, while the map
 * searched is the server's. Both searches by kind of cell go through the same outward walk, whose
 * first match wins.
 */
#include "support/world_test.h"

#include "game/player/player_instance.h"

namespace morvask::test {

using devserver::Context;
using devserver::WorldMap;

MapCell WorldFinder::home() {
    const auto [x, y] = PlayerInstance::get().getWorldPosition();
    return {x, y};
}

MarchTargetInfo WorldFinder::cityOf(const Peer& peer) {
    return {peer.record.city.worldPositionX, peer.record.city.worldPositionY, peer.record.profile.id};
}

MapCell WorldFinder::nearest(const std::function<bool(const WorldMap&, MapCell)>& fits) {
    WorldMap map;
    serverRig_.onServer([&](Context player) { map = WorldMap::of(player); });
    const MapCell centre = home();
    // Each ring is the square outline that many cells from the city, so a diagonal step counts as
    // one. The city's own cell is never offered, and corners are offered twice.
    for (int ring = 1; ring < kWorldSize; ++ring) {
        for (int along = -ring; along <= ring; ++along) {
            for (const MapCell step : {MapCell{along, ring}, {along, -ring}, {ring, along}, {-ring, along}}) {
                const MapCell cell{centre.x + step.x, centre.y + step.y};
                if (fits(map, cell)) return cell;
            }
        }
    }
    throw std::runtime_error{"the world has no such cell"};
}

MarchTargetInfo WorldFinder::pointOfLevel(int level) {
    const auto [x, y] = nearest([level](const WorldMap& map, MapCell cell) {
        const auto point = map.pointAt(cell);
        return point && point->level == level;
    });
    return {x, y};
}

MapCell WorldFinder::freeCell() {
    return nearest(&WorldMap::isFree);
}

protocol::AircraftSlotList WorldFinder::squadOf(int positions, int count) {
    protocol::AircraftSlotList squad{};
    // Positions after these stay at their empty default; the list must hold at least that many.
    std::fill_n(squad.begin(), positions, protocol::AircraftSlot{1, count});
    return squad;
}

}  // namespace morvask::test
