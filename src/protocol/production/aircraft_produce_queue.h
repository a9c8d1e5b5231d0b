#pragma once

#include "base/time_utils.h"
#include "protocol/keyed_list.h"

namespace morvask {

enum class RecruitType { Production, Refit };

namespace protocol {

/// A running production or refit.
struct ProductionOrder {
    std::int64_t id = 0;
    Seconds endTimeSec = 0;
    /// The id of the hangar or modify factory.
    BuildingId bid;
    /// The aircraft's sid.
    int unitType = 0;
    int unitNum = 0;
    RecruitType recruitType = RecruitType::Production;

    void fields(Wire& wire) {
        wire.u32(id);
        wire.s32(endTimeSec);
        wire.u8(bid);
        wire.u16(unitType);
        wire.u16(unitNum);
        wire.u8(recruitType);
    }
};

struct AircraftProduceQueue {
    /// By queue id.
    std::map<std::int64_t, ProductionOrder> list;

    void fields(Wire& wire) { keyedList(wire, Count::u8, list, &ProductionOrder::id); }
};

}  // namespace protocol
}  // namespace morvask
