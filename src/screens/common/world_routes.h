#pragma once

#include <string>

#include "game/world/march_target_info.h"
#include "game/world/scout_report.h"
#include "protocol/world/node_info.h"

/// What leads to the world map's pop-ups, and what they lead to.
namespace morvask::routes {

/// The pop-up of a city or a resource point, wherever the player is.
struct WorldCellInfo {
    protocol::NodeInfo node;
};

struct Scouted {
    ScoutReport report;
};

/// The army window, to send a squad against a cell. The opener has made the attack check.
struct ArmyForMarch {
    MarchTargetInfo target;
    bool replacesTop = false;
};

/// The mail editor, addressed to a player.
struct MailTo {
    std::string playerName;
};

}  // namespace morvask::routes
