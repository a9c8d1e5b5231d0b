#pragma once

#include "protocol/city/city_replies.h"
#include "protocol/message.h"

namespace morvask::protocol {

/// So many aircraft of one kind from one building. For a refit the sid is that of the aircraft that results.
struct AircraftOrder {
    int sid = 0;
    BuildingId buildingId;
    int count = 0;

    void fields(Wire& wire) {
        wire.u16(sid);
        wire.u32(buildingId);
        wire.u16(count);
    }
};

struct ProductionStarted {
    std::int64_t queueId = 0;
    Seconds endTimeSec = 0;

    void fields(Wire& wire) {
        wire.s32(queueId);
        wire.s32(endTimeSec);
    }
};

struct Recruit : AircraftOrder {
    static constexpr Operation kOperation{ChannelIds::RECRUIT, 1};
    using Reply = ProductionStarted;
};

struct Refit : AircraftOrder {
    static constexpr Operation kOperation{ChannelIds::RECRUIT, 5};
    using Reply = ProductionStarted;
};

/// Diamonds pay for the time and the resources.
struct GemsRecruit : AircraftOrder {
    static constexpr Operation kOperation{ChannelIds::RECRUIT, 3};
    using Reply = DiamondsLeft;
};

struct SpeedRecruit {
    static constexpr Operation kOperation{ChannelIds::RECRUIT, 2};
    using Reply = DiamondsLeft;
    std::int64_t queueId = 0;

    void fields(Wire& wire) { wire.u32(queueId); }
};

struct CancelRecruit {
    static constexpr Operation kOperation{ChannelIds::RECRUIT, 4};
    using Reply = Empty;
    std::int64_t queueId = 0;

    void fields(Wire& wire) { wire.u32(queueId); }
};

/// The client has finished some production order.
struct AircraftQueueFinished : Empty {
    static constexpr Operation kOperation{ChannelIds::CITY, 6};
    using Reply = Empty;
};

}  // namespace morvask::protocol
