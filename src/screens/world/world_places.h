#pragma once

#include <string>

#include "base/math_util.h"
#include "engine/input/touch.h"
#include "game/alliance/alliance_manager.h"
#include "protocol/world/map_cell.h"
#include "protocol/world/node_info.h"

/// What the map and its pop-ups say alike about a place.
namespace morvask::world {

/// Where the player's city stands.
MapCell homeCell();

/// Plain text: the owner of a city, or the kind of a resource point.
std::string nameOf(const protocol::NodeInfo& node);
/// The frame of a city's look, or of a resource point's kind.
std::string pictureOf(const protocol::NodeInfo& node);

/// How the player's alliance stands to another.
enum class Relation { Neutral, Own, Hostile, Friendly };

/// Neutral for the id 0, which stands for no alliance.
Relation relationTo(AllianceId allianceId);
std::string markOf(Relation relation);

/// Calls a method of `host` whenever the player's alliance declares or drops a relation.
template <class Host>
void followRelations(Host* host, void (Host::*refresh)()) {
    AllianceSocial& social = AllianceManager::get().allianceSocial;
    host->listen(social, AllianceSocial::EVT_ADD_FRIEND_REFRESH, refresh);
    host->listen(social, AllianceSocial::EVT_DELETE_FRIEND_REFRESH, refresh);
    host->listen(social, AllianceSocial::EVT_ADD_ENEMY_REFRESH, refresh);
    host->listen(social, AllianceSocial::EVT_DELETE_ENEMY_REFRESH, refresh);
}

/// Whether a finger lifts near enough to where it went down to count as a tap, whatever it did in between.
inline bool isTap(const Touch& touch) {
    constexpr double TOUCH_MAX_DIS = 16;
    return MathUtil::pointToPointDistance(touch.start, touch.location) <= TOUCH_MAX_DIS;
}

}  // namespace morvask::world
