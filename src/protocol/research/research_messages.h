/*
 * Declares the research requests: one starts an order by sid, two name a running one by its
 * queueId, and the last has no fields.
 */
#pragma once

#include "protocol/city/city_replies.h"
#include "protocol/message.h"

namespace morvask::protocol {

struct LevelUpTechnology {
    static constexpr Operation kOperation{ChannelIds::TECHNOLOY, 1};
    using Reply = OrderStarted;
    int sid = 0;
    /// Diamonds pay for the resources that are missing.
    bool useDiamonds = false;

    void fields(Wire& wire) {
        // The sid must come before the flag and fit into 16 bits, as it does in ResearchOrder.
        wire.u16(sid);
        wire.boolean(useDiamonds);
    }
};

struct ClearTechnologyTime {
    static constexpr Operation kOperation{ChannelIds::TECHNOLOY, 2};
    using Reply = DiamondsLeft;
    std::int64_t queueId = 0;

    void fields(Wire& wire) { wire.u32(queueId); }
};

struct CancelLevelUpTechnology {
    static constexpr Operation kOperation{ChannelIds::TECHNOLOY, 3};
    using Reply = Empty;
    std::int64_t queueId = 0;

    void fields(Wire& wire) { wire.u32(queueId); }
};

/// The client has finished some research.
struct ScienceQueueFinished : Empty {
    // This one goes over the city channel, next to AircraftQueueFinished, which has number 6
    // there.
    static constexpr Operation kOperation{ChannelIds::CITY, 7};
    using Reply = Empty;
};

}  // namespace morvask::protocol
