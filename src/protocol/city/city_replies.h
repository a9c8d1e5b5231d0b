#pragma once

#include "base/time_utils.h"
#include "protocol/wire.h"

namespace morvask::protocol {

/// The diamonds that the player holds after paying.
struct DiamondsLeft {
    std::int64_t gems = 0;

    void fields(Wire& wire) { wire.u32(gems); }
};

/// A construction, upgrade or research has been queued.
struct OrderStarted {
    std::int64_t queueId = 0;
    Seconds endTimeSec = 0;
    std::int64_t gems = 0;

    void fields(Wire& wire) {
        wire.u32(queueId);
        wire.u32(endTimeSec);
        wire.u32(gems);
    }
};

}  // namespace morvask::protocol
