/*
 * Carries each open activity's sid and end time, in a list whose u8 count allows at most 255
 * entries.
 */
#pragma once

#include "base/time_utils.h"
#include "protocol/wire.h"

namespace morvask::protocol {

struct DynamicActivityItem {
    int sid = 0;
    Seconds endTimeSec = 0;

    void fields(Wire& wire) {
        wire.s16(sid);
        wire.s32(endTimeSec);
    }
};

/// The dynamic activities that are open.
struct DynamicActivityList {
    std::vector<DynamicActivityItem> items;

    void fields(Wire& wire) { wire.list(Count::u8, items); }
};

}  // namespace morvask::protocol
