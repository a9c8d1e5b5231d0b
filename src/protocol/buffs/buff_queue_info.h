/*
 * Carries buffs with their end times as a u8-counted list keyed by sid, so of two buffs with one
 * sid the later holds.
 */
#pragma once

#include "base/time_utils.h"
#include "protocol/keyed_list.h"

namespace morvask::protocol {

struct Buff {
    int sid = 0;
    Seconds endTimeSec = 0;

    void fields(Wire& wire) {
        wire.u16(sid);
        wire.u32(endTimeSec);
    }
};

struct BuffQueueInfo {
    /// By buff sid.
    std::map<int, Buff> list;

    void fields(Wire& wire) { keyedList(wire, Count::u8, list, &Buff::sid); }
};

}  // namespace morvask::protocol
