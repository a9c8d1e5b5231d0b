#pragma once

#include "protocol/world/map_cell.h"
#include "protocol/world/march.h"

namespace morvask {

/// What makes a player's marches faster.
struct MarchSpeed {
    int researchLevel = 0;
    bool isBoosted = false;
    int vipPercent = 0;
};

/// In whole cells, rounded down.
int cellDistance(MapCell from, MapCell to);

/// The seconds of one way.
double marchTime(MapCell from, MapCell to, const MarchSpeed& speed);

/// How much the squad can carry.
std::int64_t squadLoad(const protocol::AircraftSlotList& squad);

/// The seconds that a stationed march takes to fill its load; infinite at a point that yields nothing.
double stationTime(const protocol::March& march);

/// What a march has collected after so many seconds of stationing, never more than it can carry.
double collectedAfter(const protocol::March& march, double seconds);

/// The gold it costs to scout a target. A level outside the price list costs what the nearest one does.
int scoutPrice(int level);

}  // namespace morvask
