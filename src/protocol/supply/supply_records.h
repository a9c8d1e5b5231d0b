#pragma once

#include <cstdint>
#include <map>

#include "protocol/wire_map.h"

namespace morvask::protocol {

/// In the player record, between the arena's first place and the incoming attacks.
struct SupplyLineRecord {
    std::uint32_t energyCostMark = 0;  ///< Bit `sid`: the stage's energy has been paid today.
    std::uint32_t supplyLineMark = 0;  ///< Bit `sid`: the stage has been won today.
    std::map<int, int> starNums;       ///< By stage sid: the stars of its last win.

    static constexpr std::uint32_t bitOf(int sid) { return 1U << (sid & 31); }

    void fields(Wire& wire) {
        wire.u32(energyCostMark);
        wire.u32(supplyLineMark);
        wireMap(wire, Count::u16, starNums, [&](int& sid, int& starNum) {
            wire.s16(sid);
            wire.s8(starNum);
        });
    }
};

}  // namespace morvask::protocol
