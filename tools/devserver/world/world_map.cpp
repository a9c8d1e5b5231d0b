/*
 * Records where the cities stand and tells what lies on a cell. Cities are stored by cell, while
 * resource points are worked out from the seed, and `nodeAt` joins the two. A city's position is
 * held both in the map and in its owner's record, and `moveCity` changes them together, for new
 * cities as for moved ones. Shield changes reach all players through `announceShield`, which
 * remembers what it last told them.
 */
#include "devserver/world/world_map.h"

#include <algorithm>
#include <cstdlib>

#include "base/calendar.h"
#include "protocol/world/world_messages.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

/// How far from the centre a new city is tried first. Each so many misses widen that by a cell.
constexpr int kHomelandRadius = 25;
constexpr int kMissesPerCell = 4;
// In each direction, so the search covers a square of 5 by 5 cells, the middle one included.
constexpr int kEasyPointReach = 2;

/// Whether the others have last been told that the player is shielded.
struct AnnouncedShield {
    static constexpr std::string_view kKind = "announcedShield";
    bool isUp = false;

    void fields(Wire& wire) { wire.boolean(isUp); }
};

bool hasEasyPointNearby(const WorldMap& map, MapCell cell) {
    for (int x = cell.x - kEasyPointReach; x <= cell.x + kEasyPointReach; ++x) {
        for (int y = cell.y - kEasyPointReach; y <= cell.y + kEasyPointReach; ++y) {
            if (const auto point = map.pointAt({x, y}); point && point->level == 1) return true;
        }
    }
    return false;
}

NodeInfo cityNode(Context context) {
    // Comes before anything is read, so the node shows the player after the advance. Looking at a
    // cell can therefore change its owner's state.
    context.advance();
    const Player owner{context};
    const CityRecord& city = owner.city();
    return {owner.level(), city.worldPositionX, city.worldPositionY,
            NodeInfoPlayer{.playerId = PlayerId{context.playerId()},
                           .headId = owner.profile().photoId,
                           .isProtection = owner.hasBuff(buffSid::kShield),
                           .fighting = owner.fightPower(),
                           .name = owner.profile().name,
                           .allianceId = owner.record().alliance.id,
                           .allianceName = owner.record().alliance.name,
                           .militaryRank = city.militaryRank,
                           .honor = city.honor,
                           .showType = city.showType}};
}

void furnish(Context context) {
    constexpr int kOneShieldIn = 7;
    constexpr int kOneLookIn = 5;
    constexpr int kLooks = buffSid::kLastCityLook - buffSid::kFirstCityLook + 1;
    constexpr Seconds kTenYears = Seconds{10} * 365 * kSecondsPerDay;

    const Player player{context};
    player.buildings().at(fixedBldLocation::center).level = player.level();
    for (const ResourceId id : kResourceIds) player.resources()[id] = player.rules().capacity(id) / 2;

    const auto number = static_cast<int>(context.playerId());
    // Every fifth id gets a special look, and dividing by 5 first makes them take turns: ids 5, 10
    // and 15 give 1, 2 and 3 before the remainder is taken. The id alone decides, with no dice.
    if (number % kOneLookIn == 0) player.city().showType = buffSid::kFirstCityLook + number / kOneLookIn % kLooks;
    if (number % kOneShieldIn == 0) {
        player.extendBuff(buffSid::kShield, kTenYears);
        announceShield(context);
    }
}

}  // namespace

WorldMap& WorldMap::of(Context context) {
    if (WorldMap* stored = context.store().find<WorldMap>(0)) return *stored;
    // Reached only on first use. The seed is drawn once and kept, because another seed would put
    // different points on the map.
    return context.store().get<WorldMap>() = {.seed = context.random().next()};
}

Id WorldMap::ownerAt(MapCell cell) const {
    const auto found = cities.find(cell);
    // 0 stands for no city, and `nodeAt` relies on it being false.
    return found == cities.end() ? 0 : found->second;
}

void WorldMap::fields(Wire& wire) {
    wire.u32(seed);
    wireMap(wire, Count::u32, cities, [&](MapCell& cell, Id& owner) {
        wire.record(cell);
        wire.u32(owner);
    });
}

MapCell homeOf(const Player& player) {
    return {player.city().worldPositionX, player.city().worldPositionY};
}

void foundCity(Context context) {
    // With a distance of 0 `isApart` accepts every cell, since no distance is below 0.
    foundCityApart(context, 0);
}

void foundCityApart(Context context, int cells) {
    const WorldMap& map = WorldMap::of(context);
    const auto isApart = [&](MapCell cell) {
        return std::ranges::none_of(map.cities, [&](const auto& city) {
            const auto& [at, owner] = city;
            // The distance is the larger of the two offsets: with `cells` at 5, a city 4 across
            // and 3 down is too near, one 5 across and 3 down is not. The player's own present
            // city is no obstacle.
            return owner != context.playerId() && std::max(std::abs(at.x - cell.x), std::abs(at.y - cell.y)) < cells;
        });
    };
    for (int misses = 0;; ++misses) {
        // Misses 0 to 3 search within 25 cells, the fourth miss widens that to 26, and 40 misses
        // give 35, up to half the world. The loop ends only when a cell fits.
        const int radius = std::min(kHomelandRadius + misses / kMissesPerCell, kWorldSize / 2);
        const auto offset = [&] { return context.random().randomBetweenInt(-radius, radius + 1); };
        const MapCell cell{kWorldCentre.x + offset(), kWorldCentre.y + offset()};
        if (map.isFree(cell) && hasEasyPointNearby(map, cell) && isApart(cell)) return moveCity(context, cell);
    }
}

// Does not check the cell: a city already there would lose its entry, so callers make sure with
// `isFree` first.
void moveCity(Context context, MapCell cell) {
    const Player player{context};
    WorldMap& map = WorldMap::of(context);
    // The old cell is read from the player's record, so this must precede the new coordinates;
    // otherwise the old entry would stay on the map.
    map.cities.erase(homeOf(player));
    map.cities[cell] = context.playerId();
    player.city().worldPositionX = cell.x;
    player.city().worldPositionY = cell.y;
}

std::optional<NodeInfo> nodeAt(Context context, MapCell cell) {
    const WorldMap& map = WorldMap::of(context);
    if (const Id owner = map.ownerAt(cell)) return cityNode(context.as(owner));
    if (const auto point = map.pointAt(cell))
        return NodeInfo{point->level, cell.x, cell.y, NodeInfoResLoc{point->type}};
    return std::nullopt;
}

void announceShield(Context context) {
    const Player player{context};
    const bool isUp = player.hasBuff(buffSid::kShield);
    // Stores the new state and compares the old one in a single step. The stored state starts as
    // false, so a player who never had a shield causes no push.
    if (std::exchange(context.state<AnnouncedShield>().isUp, isUp) == isUp) return;
    context.pushToEveryone(CityShieldPush{PlayerId{context.playerId()}, homeOf(player), isUp});
}

void furnishComputerCities(Context world) {
    // Takes each city on the map for a computer's, so it belongs in world creation, once those
    // cities have been founded. `furnish` must not move a city, as that would change the map
    // during the loop.
    for (const auto& [cell, owner] : WorldMap::of(world).cities) furnish(world.as(owner));
}

}  // namespace morvask::devserver
