#pragma once

#include "protocol/award/award_data.h"
#include "protocol/battle/fight_init_data.h"

namespace morvask::protocol {

/// A battle fought just now for stars: in the campaign or on the supply line.
struct StarFightReply {
    FightInitData fightInitData;
    bool isWinner = false;
    int starNum = 0;
    AwardData awardData;

    void fields(Wire& wire) {
        wire.record(fightInitData);
        wire.boolean(isWinner);
        if (!isWinner) return;
        wire.u8(starNum);
        wire.record(awardData);
    }
};

/// A transport-line battle fought just now.
struct TransportFightReply {
    FightInitData fightInitData;
    bool isWinner = false;
    AwardData awardData;

    void fields(Wire& wire) {
        wire.record(fightInitData);
        wire.boolean(isWinner);
        if (isWinner) wire.record(awardData);
    }
};

/// An arena challenge fought just now. It brings an award whether it was won or lost.
struct ArenaFightReply {
    FightInitData fightInitData;
    AwardData awardData;
    std::int64_t failTime = 0;  ///< Of the player's last lost challenge, in server seconds.

    void fields(Wire& wire) {
        wire.record(fightInitData);
        wire.record(awardData);
        wire.s32(failTime);
    }
};

}  // namespace morvask::protocol
