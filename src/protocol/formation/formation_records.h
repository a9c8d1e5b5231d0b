#pragma once

#include <optional>
#include <vector>

#include "protocol/aircraft/aircraft_slot_list.h"

namespace morvask::protocol {

inline constexpr int kFormationCount = 4;

/// The end of the player record: the saved formations.
struct FormationBoxRecord {
    int defaultFormationId = 0;
    /// By formation id; absent for one that was never saved.
    std::vector<std::optional<AircraftSlotList>> formations{kFormationCount};

    void fields(Wire& wire) {
        wire.s8(defaultFormationId);
        wire.list(Count::u8, formations, [&](auto& squad) { wire.optional(squad); });
    }
};

}  // namespace morvask::protocol
