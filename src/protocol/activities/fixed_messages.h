#pragma once

#include "base/time_utils.h"
#include "protocol/activities/lottery_prize.h"
#include "protocol/city/city_replies.h"
#include "protocol/message.h"

// The offers that are always there: sign-in, timed gifts, gift series, growth plan, lucky lottery, first recharge.
namespace morvask::protocol {

/// A request that is its operation code alone.
template <int type, class ReplyRecord>
struct OfferRequest : Empty {
    static constexpr Operation kOperation{ChannelIds::NORMAL_ACTIVITY, type};
    using Reply = ReplyRecord;
};

/// Claims one award of a series.
template <int type>
struct SeriesClaim {
    static constexpr Operation kOperation{ChannelIds::NORMAL_ACTIVITY, type};
    using Reply = AwardData;
    /// From 0.
    int awardIndex = 0;

    void fields(Wire& wire) { wire.u8(awardIndex); }
};

struct GiftTaken {
    Seconds nextTime = 0;
    AwardData award;

    void fields(Wire& wire) {
        wire.u32(nextTime);
        wire.record(award);
    }
};

/// What the player holds afterwards.
struct BottleCapBought {
    std::int64_t gems = 0;
    int caps = 0;

    void fields(Wire& wire) {
        wire.s32(gems);
        wire.s32(caps);
    }
};

struct LotteryDrawn {
    LotteryPrize prize;
    AwardData award;

    void fields(Wire& wire) {
        wire.record(prize);
        wire.record(award);
    }
};

struct FirstRechargeOffer {
    /// The diamond packs ever bought, one bit each.
    std::uint32_t rechargeMark = 0;
    /// By tier.
    std::vector<AwardData> awardData;

    void fields(Wire& wire) {
        wire.u32(rechargeMark);
        wire.list(Count::u8, awardData);
    }
};

using DailyAttendance = OfferRequest<1, AwardData>;
using CheckMysteriousGift = OfferRequest<3, AwardData>;
using GetMysteriousGift = OfferRequest<4, GiftTaken>;
using CheckReinforce = OfferRequest<5, AwardData>;
using GetReinforce = OfferRequest<6, AwardData>;
using ContinueAttendance = SeriesClaim<7>;
using GetGradePackageAward = SeriesClaim<8>;
using BuyGrowthPlan = OfferRequest<9, DiamondsLeft>;
using GetGrowthPlanAward = SeriesClaim<10>;
using GetOpenServerAward = SeriesClaim<11>;
using BuyBottleCap = OfferRequest<12, BottleCapBought>;
using Lottery = OfferRequest<13, LotteryDrawn>;
using CheckFirstRecharge = OfferRequest<14, FirstRechargeOffer>;

struct GetFirstRecharge {
    static constexpr Operation kOperation{ChannelIds::NORMAL_ACTIVITY, 15};
    using Reply = AwardData;
    int tier = 0;
    /// 0 for Android's own stores, 1 for all others.
    int sdkType = 0;

    void fields(Wire& wire) {
        wire.u8(tier);
        wire.u8(sdkType);
    }
};

}  // namespace morvask::protocol
