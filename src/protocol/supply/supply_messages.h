/*
 * Defines two requests on the ACCESSORY channel: one fights a supply line stage with chosen
 * aircraft, the other resets the line.
 */
#pragma once

#include "protocol/battle/fight_replies.h"
#include "protocol/city/city_replies.h"
#include "protocol/message.h"

namespace morvask::protocol {

struct ChallengeSupplyLine {
    static constexpr Operation kOperation{ChannelIds::ACCESSORY, 10};
    using Reply = StarFightReply;
    int sid = 0;
    AircraftSlotList aircraftList;

    void fields(Wire& wire) {
        wire.s8(sid);
        wire.record(aircraftList);
    }
};

// Carries no fields, so the operation alone says everything.
struct ResetSupplyLine : Empty {
    static constexpr Operation kOperation{ChannelIds::ACCESSORY, 11};
    using Reply = DiamondsLeft;
};

}  // namespace morvask::protocol
