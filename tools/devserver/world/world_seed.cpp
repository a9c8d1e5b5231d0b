#include <cstdlib>
#include <optional>
#include <vector>

#include "devserver/seeds.h"
#include "devserver/world/bookmarks.h"
#include "devserver/world/world_map.h"

namespace morvask::devserver::seed {
namespace {

using protocol::WorldCollectionInfo;

/// How far from home the built-up player has looked for places worth saving.
constexpr int kLookedAround = 10;

}  // namespace

/// The built-up player's bookmarks: the nearest resource point, a rival's city and an ally's, each with a note in the
/// player's own language.
void world(const Player& player) {
    const Context context = player.context();
    const MapCell home = homeOf(player);
    if (!home.isInWorld()) return;
    const WorldMap& map = WorldMap::of(context);
    std::optional<MapCell> point;
    std::vector<MapCell> cities;
    for (int distance = 1; distance <= kLookedAround; ++distance) {
        for (int dx = -distance; dx <= distance; ++dx) {
            for (int dy = -distance; dy <= distance; ++dy) {
                if (std::max(std::abs(dx), std::abs(dy)) != distance) continue;
                const MapCell cell{home.x + dx, home.y + dy};
                if (!cell.isInWorld()) continue;
                if (!point && map.pointAt(cell)) point = cell;
                const Id owner = map.ownerAt(cell);
                if (owner != 0 && owner != context.playerId()) cities.push_back(cell);
            }
        }
    }
    auto& held = context.state<Bookmarks>().bookmarks;
    const auto keep = [&](MapCell cell, int kind, const Written& note) {
        held[cell] = WorldCollectionInfo{cell, kind, note.to(player)};
    };
    if (point)
        keep(*point, WorldCollectionInfo::kResource, {"Rich point close to home", "家门口的富矿", "家門口的富礦"});
    if (!cities.empty())
        keep(cities.front(), WorldCollectionInfo::kHostile,
             {"Raids us at night", "常在夜里偷袭我们", "常在夜裡偷襲我們"});
    if (cities.size() > 1)
        keep(cities.back(), WorldCollectionInfo::kFriendly,
             {"Ally: ask before attacking", "友军：进攻前先打招呼", "友軍：進攻前先打招呼"});
}

}  // namespace morvask::devserver::seed
