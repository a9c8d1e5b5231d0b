/*
 * Declares the request for another player's card and the requests that add to or delete from the
 * two contact lists. The card's layout varies with its alliance id, which therefore has to travel
 * before the name.
 */
#pragma once

#include "protocol/message.h"

namespace morvask::protocol {

/// Another player's card.
struct OtherPlayerData {
    /// The id that was asked for; it does not travel.
    PlayerId playerId;
    int playerLevel = 0;
    int head = 0;
    std::string name;
    /// 0, or below, for none.
    AllianceId allianceId;
    /// Travels only with an alliance id above 0: a card without one shows no alliance.
    std::optional<std::string> allianceName;
    std::int64_t combatEffectiveness = 0;
    int militaryRank = 0;
    int honor = 0;

    void fields(Wire& wire) {
        wire.s8(playerLevel);
        wire.s8(head);
        wire.str(name);
        wire.s32(allianceId);
        if (allianceId.number() > 0) {
            // A missing name is written as an empty string, because the reader expects a string
            // after any id above 0.
            std::string named = allianceName.value_or("");
            wire.str(named);
            if (wire.isReading()) allianceName = std::move(named);
        } else if (wire.isReading()) {
            // Clears a name that an earlier read into the same card may have left.
            allianceName.reset();
        }
        wire.s32(combatEffectiveness);
        wire.s8(militaryRank);
        wire.s32(honor);
    }
};

struct CheckChatInfo {
    static constexpr Operation kOperation{ChannelIds::SOCIAL_CONTACT, 1};
    using Reply = OtherPlayerData;
    PlayerId playerId;

    // The card does not carry the id, so it is copied from the request before reading.
    Reply blankReply() const { return {.playerId = playerId}; }
    void fields(Wire& wire) { wire.s32(playerId); }
};

// Type is the operation number: AddContact<2> and AddContact<4> send the same body but are
// distinct request types.
template <int Type>
struct AddContact {
    static constexpr Operation kOperation{ChannelIds::SOCIAL_CONTACT, Type};
    using Reply = Empty;
    std::string targetName;
    PlayerId targetId;

    void fields(Wire& wire) {
        wire.str(targetName);
        wire.s32(targetId);
    }
};

template <int Type>
struct DeleteContact {
    static constexpr Operation kOperation{ChannelIds::SOCIAL_CONTACT, Type};
    using Reply = Empty;
    PlayerId targetId;

    void fields(Wire& wire) { wire.s32(targetId); }
};

using AddFriend = AddContact<2>;
using DeleteFriend = DeleteContact<3>;
using AddBlackList = AddContact<4>;
using DeleteBlackList = DeleteContact<5>;

}  // namespace morvask::protocol
