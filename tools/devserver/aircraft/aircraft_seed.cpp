#include "devserver/seeds.h"
#include "rules/aircraft/aircraft_table.h"

namespace morvask::devserver::seed {

/// A hangar full of every aircraft, idle.
void aircraft(const Player& player) {
    constexpr std::int64_t kParked = 3'000;
    for (const AircraftRow& row : Aircraft_temp) player.city().aircraftBox.idle.of(row.id) = kParked;
}

}  // namespace morvask::devserver::seed
