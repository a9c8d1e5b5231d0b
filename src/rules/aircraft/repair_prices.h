#pragma once

#include <cstdint>

#include "protocol/aircraft/aircraft_records.h"

namespace morvask {

/// What it costs to repair every damaged aircraft of one kind. The "2" forms are not rounded.
double repairSingleAirGems2(const protocol::RepairAircrafts& repair, int sid);
double repairSingleAirMoney2(const protocol::RepairAircrafts& repair, int sid);
std::int64_t repairSingleAirGems(const protocol::RepairAircrafts& repair, int sid);
std::int64_t repairSingleAirMoney(const protocol::RepairAircrafts& repair, int sid);

/// What it costs to repair them all. Diamonds are rounded once, money kind by kind.
std::int64_t repairAllAirGems(const protocol::RepairAircrafts& repair);
std::int64_t repairAllAirMoney(const protocol::RepairAircrafts& repair);

}  // namespace morvask
