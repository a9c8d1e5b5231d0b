#pragma once

#include "protocol/award/award_data.h"
#include "protocol/message.h"

namespace morvask::protocol {

/// An entry of the honour shop.
struct HonorGoods {
    int id = 0;
    /// Its group: 0 accessory, 1 item, 2 aircraft, anything else the fourth.
    int showType = 0;
    /// A purchase gives `num` of the item `sid`, whatever the group.
    int sid = 0;
    int num = 0;
    /// The senior command level that unlocks it.
    int limitLevel = 0;
    int medalNum = 0;
    int revengeNum = 0;
    /// Purchases a day.
    int limitNum = 0;

    void fields(Wire& wire) {
        wire.s32(id);
        wire.s8(showType);
        wire.s16(sid);
        wire.s16(num);
        wire.s8(limitLevel);
        wire.s16(medalNum);
        wire.s16(revengeNum);
        wire.s8(limitNum);
    }
};

/// The medals and revenge points that the player holds after paying.
struct HonorFunds {
    int medals = 0;
    int revenge = 0;

    void fields(Wire& wire) {
        wire.s32(medals);
        wire.s32(revenge);
    }
};

struct GetMedal : Empty {
    static constexpr Operation kOperation{ChannelIds::SENNIOR_DLEVEL, 1};
    using Reply = AwardData;
};

struct UpgradeSeniorDLevel : Empty {
    static constexpr Operation kOperation{ChannelIds::SENNIOR_DLEVEL, 2};
    struct Reply {
        int level = 0;
        HonorFunds funds;

        void fields(Wire& wire) {
            wire.s32(level);
            wire.record(funds);
        }
    };
};

struct GetHonorGoods : Empty {
    static constexpr Operation kOperation{ChannelIds::SENNIOR_DLEVEL, 3};
    struct Reply {
        std::vector<HonorGoods> goods;

        void fields(Wire& wire) { wire.list(Count::u8, goods); }
    };
};

struct ExchangeHonorGoods {
    static constexpr Operation kOperation{ChannelIds::SENNIOR_DLEVEL, 4};
    using Reply = HonorFunds;
    int id = 0;

    void fields(Wire& wire) { wire.s32(id); }
};

/// What GetMedal would give.
struct PreviewMedal : Empty {
    static constexpr Operation kOperation{ChannelIds::SENNIOR_DLEVEL, 5};
    using Reply = AwardData;
};

}  // namespace morvask::protocol
