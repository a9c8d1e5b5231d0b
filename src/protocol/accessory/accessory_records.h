#pragma once

#include <array>
#include <vector>

#include "protocol/wire.h"

namespace morvask::protocol {

struct AccessoryRecord {
    int sid = 0;
    int id = 0;
    int level = 1;
    int reLevel = 0;

    void fields(Wire& wire) {
        wire.s16(sid);
        wire.s32(id);
        wire.s8(level);
        wire.s8(reLevel);
    }
};

/// The end of the city record: what is installed where, then every accessory owned.
struct AccessorySystemRecord {
    /// Accessory ids by aircraft class and slot type, both from 0; id 0 is an empty slot.
    std::array<std::array<int, 6>, 4> slots{};
    std::vector<AccessoryRecord> accessories;

    void fields(Wire& wire) {
        for (auto& classSlots : slots) {
            for (int& id : classSlots) wire.s32(id);
        }
        wire.list(Count::u8, accessories);
    }
};

}  // namespace morvask::protocol
