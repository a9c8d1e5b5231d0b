/*
 * Defines the requests on the AIRCRAFTSTRENGTH channel: raising one attribute of an aircraft tier,
 * listing the transport lines and fighting on one of them.
 */
#pragma once

#include "protocol/battle/fight_replies.h"
#include "protocol/city/city_replies.h"
#include "protocol/message.h"

namespace morvask::protocol {

// Travels as its number, Attack as 0 and Hp as 1, so the order of the names is part of the format.
enum class FighterAttr { Attack, Hp };

struct StrengthUpgradeAttr {
    static constexpr Operation kOperation{ChannelIds::AIRCRAFTSTRENGTH, 1};
    using Reply = DiamondsLeft;
    int fighterLevel = 1;  ///< The tier.
    FighterAttr fighterAttr = FighterAttr::Attack;
    bool isUseGems = false;  ///< Buy the data cores that are missing.

    void fields(Wire& wire) {
        wire.s8(fighterLevel);
        wire.s8(fighterAttr);
        wire.boolean(isUseGems);
    }
};

struct TransportLineState {
    int hasChallengeCount = 0;  ///< Challenges won today.
    int id = 0;
    int limitLevel = 0;  ///< The player level that opens the line.
    int maxNum = 0;      ///< Challenges a day.

    void fields(Wire& wire) {
        // The order in the braces is the order of the bytes. Pointers let the loop fill the
        // members on reading as well as send them on writing.
        for (int* value : {&hasChallengeCount, &id, &limitLevel, &maxNum}) wire.u8(*value);
    }
};

struct GetTransInfo : Empty {
    static constexpr Operation kOperation{ChannelIds::AIRCRAFTSTRENGTH, 2};

    struct Reply {
        std::vector<TransportLineState> lines;
        void fields(Wire& wire) { wire.list(Count::u8, lines); }
    };
};

struct ChallengeTrans {
    static constexpr Operation kOperation{ChannelIds::AIRCRAFTSTRENGTH, 3};
    using Reply = TransportFightReply;
    int id = 0;
    AircraftSlotList aircraftList;

    void fields(Wire& wire) {
        // Signed, while `TransportLineState` has its id unsigned: the two ranges share 0 to 127.
        wire.s8(id);
        wire.record(aircraftList);
    }
};

}  // namespace morvask::protocol
