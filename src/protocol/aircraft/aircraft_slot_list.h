#pragma once

#include <algorithm>
#include <array>

#include "protocol/wire.h"

namespace morvask::protocol {

/// Aircraft sids run from 1 to this.
inline constexpr int kAircraftKinds = 20;
inline constexpr int kSquadPositions = 6;

/// The aircraft at one position of a squad; {0, 0} when it is empty.
struct AircraftSlot {
    int sid = 0;
    int count = 0;

    bool empty() const { return sid == 0; }
    bool operator==(const AircraftSlot&) const = default;

    void fields(Wire& wire) {
        wire.u16(sid);
        if (!empty()) wire.u16(count);
    }
};

/// A squad. The index is the battle position (0 to 2 the front row, 3 to 5 the back row), one less than the position
/// that the windows show.
struct AircraftSlotList : std::array<AircraftSlot, kSquadPositions> {
    bool isEmpty() const { return std::ranges::all_of(*this, &AircraftSlot::empty); }

    /// Aircraft of one kind at all positions together.
    int countOf(int sid) const {
        int total = 0;
        for (const AircraftSlot& slot : *this) total += slot.sid == sid ? slot.count : 0;
        return total;
    }

    void fields(Wire& wire) {
        for (AircraftSlot& slot : *this) {
            if (wire.isReading()) slot = {};
            wire.record(slot);
        }
    }
};

}  // namespace morvask::protocol
