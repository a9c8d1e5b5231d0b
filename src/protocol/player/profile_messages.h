#pragma once

#include <string>

#include "protocol/award/award_data.h"
#include "protocol/city/city_replies.h"
#include "protocol/message.h"

namespace morvask::protocol {

/// An attempt to raise the command level, paid with a command book or, without one, with diamonds.
struct DominanceLevelUp {
    static constexpr Operation kOperation{ChannelIds::SKILL, 1};
    struct Reply {
        bool hasRisen = false;
        std::int64_t gems = 0;
        int level = 0;
        int lucky = 0;
        std::int64_t books = 0;

        void fields(Wire& wire) {
            wire.boolean(hasRisen);
            wire.u32(gems);
            wire.u8(level);
            wire.u16(lucky);
            wire.u32(books);
        }
    };
    /// Reserved; always false.
    bool option = false;

    void fields(Wire& wire) { wire.boolean(option); }
};

struct SkillLevelUp {
    static constexpr Operation kOperation{ChannelIds::SKILL, 2};
    using Reply = DiamondsLeft;
    int sid = 0;
    /// Diamonds pay for the skill chips that are missing.
    bool useDiamonds = false;

    void fields(Wire& wire) {
        wire.u16(sid);
        wire.boolean(useDiamonds);
    }
};

struct SkillReset : Empty {
    static constexpr Operation kOperation{ChannelIds::SKILL, 3};
    using Reply = DiamondsLeft;
};

struct BuyEnergy : Empty {
    static constexpr Operation kOperation{ChannelIds::SKILL, 4};
    struct Reply {
        std::int64_t energy = 0;
        std::int64_t gems = 0;

        void fields(Wire& wire) {
            wire.u32(energy);
            wire.u32(gems);
        }
    };
};

struct ChangeHead {
    static constexpr Operation kOperation{ChannelIds::SKILL, 5};
    using Reply = DiamondsLeft;
    int headId = 0;

    void fields(Wire& wire) { wire.u16(headId); }
};

/// The day's free reputation.
struct ReputationAdd : Empty {
    static constexpr Operation kOperation{ChannelIds::SKILL, 6};
    using Reply = Empty;
};

struct BuyReputation : Empty {
    static constexpr Operation kOperation{ChannelIds::SKILL, 8};
    using Reply = Empty;
};

struct ChangeCityShowType {
    static constexpr Operation kOperation{ChannelIds::SKILL, 9};
    using Reply = Empty;
    int showType = 0;

    void fields(Wire& wire) { wire.u8(showType); }
};

/// The commander's name and portrait, chosen once when the commander is created.
struct ChangePlayerName {
    static constexpr Operation kOperation{ChannelIds::CHANGENAME, 1};
    using Reply = Empty;
    std::string playerName;
    /// The role: 1 or 2.
    int photoId = 1;

    void fields(Wire& wire) {
        wire.str(playerName);
        wire.u8(photoId);
    }
};

/// Redeems a gift code, sent as typed.
struct ExchangeGiftCode {
    static constexpr Operation kOperation{ChannelIds::EXCHANGE, 1};
    using Reply = AwardData;
    std::string code;

    void fields(Wire& wire) { wire.str(code); }
};

}  // namespace morvask::protocol
