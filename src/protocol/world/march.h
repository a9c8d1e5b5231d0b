#pragma once

#include "base/time_utils.h"
#include "protocol/aircraft/aircraft_slot_list.h"
#include "protocol/keyed_list.h"

namespace morvask {

enum class MarchStatus { Outbound = 1, Stationed, Returning };

namespace protocol {

/// One of the player's own squads on the world map.
struct March {
    std::int64_t id = 0;
    /// When it arrives; for a stationed march, when it began to collect.
    Seconds endTimeSec = 0;
    PlayerId sourceId;
    /// The target player; 0 for a resource point.
    PlayerId targetId;
    /// For a resource point its name key and level, as in "oil_mine.17".
    std::string targetName;
    MarchStatus status = MarchStatus::Outbound;
    int posX = 0;
    int posY = 0;
    /// The travel time of one way.
    Seconds movingCost = 0;
    /// What it collects per minute.
    std::int64_t resourceEfficiency = 0;
    AircraftSlotList armyExpeditionAircrafts{};

    void fields(Wire& wire) {
        wire.u32(id);
        wire.u32(endTimeSec);
        wire.u32(sourceId);
        wire.u32(targetId);
        wire.str(targetName);
        wire.u8(status);
        wire.u16(posX);
        wire.u16(posY);
        wire.u32(movingCost);
        wire.u32(resourceEfficiency);
        wire.record(armyExpeditionAircrafts);
    }
};

struct MarchList {
    /// By march id.
    std::map<std::int64_t, March> marches;

    void fields(Wire& wire) { keyedList(wire, Count::u8, marches, &March::id); }
};

}  // namespace protocol
}  // namespace morvask
