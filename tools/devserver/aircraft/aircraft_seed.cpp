#include <array>
#include <utility>

#include "devserver/seeds.h"
#include "rules/aircraft/aircraft_table.h"

namespace morvask::devserver::seed {
namespace {

constexpr std::int64_t kParked = 3'000;
/// Each position of the defence squad.
constexpr int kDefending = 150;
/// Aircraft back damaged from the last raids, by kind.
constexpr std::array<std::pair<int, std::int64_t>, 3> kDamaged{{{1, 120}, {9, 45}, {16, 30}}};

}  // namespace

/// A hangar full of every aircraft, a defence squad of the strongest kinds taken from them, and a few aircraft back
/// damaged from raids.
void aircraft(const Player& player) {
    protocol::AircraftBoxRecord& box = player.city().aircraftBox;
    for (const AircraftRow& row : Aircraft_temp) box.idle.of(row.id) = kParked;
    for (int position = 0; position < protocol::kSquadPositions; ++position) {
        const int sid = Aircraft_temp.size() - position;
        box.defence[static_cast<std::size_t>(position)] = {sid, kDefending};
        box.idle.of(sid) -= kDefending;
    }
    for (const auto& [sid, count] : kDamaged) box.repair.numBySid[sid] = count;
}

}  // namespace morvask::devserver::seed
