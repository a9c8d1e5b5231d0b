#pragma once

#include "game/world/scout_report.h"
#include "protocol/world/node_info.h"
#include "ui/windows/route_table.h"

/// The world map's pop-ups.
namespace morvask::routes {

/// The pop-up of a city or a resource point, wherever the player is.
struct WorldCellInfo {
    protocol::NodeInfo node;
};

struct Scouted {
    ScoutReport report;
};

/// The pop-up with the attacks that are on their way.
struct Warnings {};

}  // namespace morvask::routes
