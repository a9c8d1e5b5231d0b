#pragma once

#include "devserver/world/world_map.h"
#include "game/world/world_requests.h"
#include "support/game_test.h"

namespace morvask::test {

/// A fixture's ways to find things on the server's map and to set up cities.
class WorldFinder {
protected:
    explicit WorldFinder(ServerRig& rig) : serverRig_{rig} {}

    static MapCell home();
    static MarchTargetInfo cityOf(const Peer& peer);

    /// The nearest cell to the player's city that `fits`, the nearest point of a level, the nearest free cell.
    MapCell nearest(const std::function<bool(const devserver::WorldMap&, MapCell)>& fits);
    MarchTargetInfo pointOfLevel(int level);
    MapCell freeCell();

    /// So many of the first aircraft kind at each of the first positions.
    static protocol::AircraftSlotList squadOf(int positions, int count);

private:
    ServerRig& serverRig_;
};

/// A logged-in player in the world.
class WorldTest : public GameTest, public WorldFinder {
protected:
    WorldTest() : WorldFinder{static_cast<ServerRig&>(*this)} {}
};

}  // namespace morvask::test
