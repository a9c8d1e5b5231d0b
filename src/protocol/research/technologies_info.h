/*
 * Holds the research levels and the running orders, which follow each other on the wire in that
 * order.
 */
#pragma once

#include "base/time_utils.h"
#include "protocol/keyed_list.h"

namespace morvask::protocol {

/// A running research.
struct ResearchOrder {
    std::int64_t id = 0;
    Seconds endTimeSec = 0;
    int technologySid = 0;

    void fields(Wire& wire) {
        wire.u32(id);
        wire.u32(endTimeSec);
        wire.u16(technologySid);
    }
};

struct TechnologiesInfo {
    LevelList infos;
    /// By research sid.
    std::map<int, ResearchOrder> queue;

    void fields(Wire& wire) {
        wire.record(infos);
        // The key is taken from each order's technologySid, so the map holds at most one order per
        // research.
        keyedList(wire, Count::u8, queue, &ResearchOrder::technologySid);
    }
};

}  // namespace morvask::protocol
