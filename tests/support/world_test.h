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

    /// Changes a player behind their client's back.
    void change(devserver::Id playerId, const std::function<void(const devserver::Player&)>& work);

    /// So many of the first aircraft kind at each of the first positions.
    static protocol::AircraftSlotList squadOf(int positions, int count);

private:
    ServerRig& serverRig_;
};

/// A logged-in player in the world.
class WorldTest : public GameTest, public WorldFinder {
protected:
    WorldTest() : WorldFinder{static_cast<ServerRig&>(*this)} {}

    /// Notes `name` in `heard` at each of these events.
    template <class... Args>
    void hear(EventDispatcher& source, const Event<Args...>& event, const std::string& name) {
        source.addEventListener(event, this, [this, name] { heard.push_back(name); });
    }
    /// What has been heard since the last call.
    std::vector<std::string> takeHeard() { return std::exchange(heard, {}); }

    std::vector<std::string> heard;
};

using Names = std::vector<std::string>;

}  // namespace morvask::test
