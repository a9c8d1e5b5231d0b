/*
 * Saves a squad under a formation id, or makes one formation the default. Both replies are empty,
 * so the state byte alone tells the outcome.
 */
#pragma once

#include "protocol/formation/formation_records.h"
#include "protocol/message.h"

namespace morvask::protocol {

struct SetFormation {
    static constexpr Operation kOperation{ChannelIds::CITY, 8};
    using Reply = Empty;
    int id = 0;
    AircraftSlotList aircraftList;

    void fields(Wire& wire) {
        // A signed byte, as defaultFormationId is in the player record.
        wire.s8(id);
        wire.record(aircraftList);
    }
};

struct SetDefaultFormation {
    static constexpr Operation kOperation{ChannelIds::CITY, 9};
    using Reply = Empty;
    int id = 0;
    void fields(Wire& wire) { wire.s8(id); }
};

}  // namespace morvask::protocol
