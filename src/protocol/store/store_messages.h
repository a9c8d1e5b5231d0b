#pragma once

#include "protocol/award/award_data.h"
#include "protocol/message.h"

namespace morvask::protocol {

/// What diamond packs and starter packs have in common.
struct Offer {
    int sid = 0;
    std::string productId;
    int gems = 0;
    /// In hundredths of the currency's unit. Neither travels to the App Store build, which asks the App Store.
    int price = 0;
    std::string currencySymbol;
};

struct DiamondPack : Offer {
    /// The pack's bit in the marks of the triple bonus.
    std::uint32_t threeMarkValue = 0;
};

struct StarterPack : Offer {
    /// What it is said to be worth, in percent of its price.
    int greatValue = 0;
    /// What it gives besides the diamonds.
    AwardData award;
};

struct GoodsList {
    std::vector<DiamondPack> diamondPacks;
    std::vector<StarterPack> starterPacks;
    /// Where the game server takes a store's payment notices. The overseas publisher needs no path.
    int iapPort = 0;
    std::string verifyUrl;

    /// Each store has a channel of its own, which decides what is sent.
    void fieldsOn(ChannelIds channel, Wire& wire);
    /// The starter packs alone, as they lie within the list.
    static void starterPacksOn(ChannelIds channel, std::vector<StarterPack>& packs, Wire& wire);
};

template <ChannelIds channel>
struct GetGoodsListInfo : Empty {
    static constexpr Operation kOperation{channel, 1};
    struct Reply : GoodsList {
        void fields(Wire& wire) { fieldsOn(channel, wire); }
    };
};

/// The starter packs that the player may still buy, without their prices, as the plain App Store build is sent them.
struct GetNewRecharge : Empty {
    static constexpr Operation kOperation{ChannelIds::PAY_PORT, 3};
    struct Reply {
        std::vector<StarterPack> starterPacks;

        void fields(Wire& wire) { GoodsList::starterPacksOn(ChannelIds::PAY_PORT, starterPacks, wire); }
    };
};

/// Has the game server make the order that vivo's SDK wants.
struct GetIapInfo_vivo {
    static constexpr Operation kOperation{ChannelIds::PAY_PORT_VIVO, 2};
    struct Reply {
        std::string accessKey;
        std::string orderId;

        void fields(Wire& wire) {
            wire.str(accessKey);
            wire.str(orderId);
        }
    };
    /// In fen.
    int price = 0;
    std::string productId;
    std::string callbackUrl;
    std::string callbackInfo;

    void fields(Wire& wire) {
        wire.s32(price);
        wire.str(productId);
        wire.str(callbackUrl);
        wire.str(callbackInfo);
    }
};

/// Hands in an App Store receipt.
struct PayGoods {
    static constexpr Operation kOperation{ChannelIds::PAY_PORT, 2};
    struct Reply {
        /// Absent when the receipt was credited before.
        std::optional<AwardData> award;

        void fields(Wire& wire) { wire.optional(award); }
    };

    /// This request's states have meanings of their own. The first three are final.
    static constexpr auto kRejected = static_cast<ReturnCode>(1);
    static constexpr auto kUnconfirmed = static_cast<ReturnCode>(2);
    static constexpr auto kInvalid = static_cast<ReturnCode>(3);
    static constexpr auto kNotSettled = static_cast<ReturnCode>(4);

    std::string verifyInfo;

    void fields(Wire& wire) { wire.str(verifyInfo); }
};

/// Spends a card to give a diamond pack its triple bonus back.
struct UseDoubleRechargeProp {
    static constexpr Operation kOperation{ChannelIds::PROP, 4};
    using Reply = Empty;
    int cardSid = 0;
    int packSid = 0;

    void fields(Wire& wire) {
        wire.s16(cardSid);
        wire.s16(packSid);
    }
};

/// A payment on the overseas publisher's own page, for its tracking. The award comes in a push of its own.
struct ThirdPayPush {
    static constexpr PushKind kKind = PushKind::NOTIFY_TAVRIX_IAP;
    int costCents = 0;
    int gems = 0;

    void fields(Wire& wire) {
        wire.s32(costCents);
        wire.s32(gems);
    }
};

}  // namespace morvask::protocol
