#pragma once

#include <array>

#include "protocol/activities/lottery_prize.h"

// What the server says about each kind of dynamic activity. In a mask, bit t is set once tier t has been claimed.
namespace morvask::protocol {

struct BigWheelDetail {
    std::vector<LotteryPrize> prizes;
    /// The price of a draw that is not free.
    int costDiamond = 0;

    void fields(Wire& wire) {
        wire.list(Count::u8, prizes);
        wire.s32(costDiamond);
    }
};

struct NextDiamondDraw {
    /// Whether a draw is left; only then has it a price.
    bool isLottery = false;
    int needGems = 0;

    void fields(Wire& wire) {
        wire.boolean(isLottery);
        if (isLottery) wire.s32(needGems);
    }
};

struct DrawDiamondDetail : NextDiamondDraw {
    /// The draws made.
    int num = 0;

    void fields(Wire& wire) {
        wire.s8(num);
        NextDiamondDraw::fields(wire);
    }
};

struct TimeLimitGoods {
    enum class Type { Prop, Aircraft };

    int sid = 0;
    /// The purchases allowed.
    int allNum = 0;
    /// Diamonds for a purchase, now and before the discount.
    int price = 0;
    int lastPrice = 0;
    int hasBuyNum = 0;
    int buyNumOfEvery = 0;
    Type propOrAircraftType = Type::Prop;

    /// What one purchase delivers.
    AwardData award() const {
        const AwardEntry entry{sid, buyNumOfEvery > 1 ? buyNumOfEvery : 1};
        return propOrAircraftType == Type::Prop ? AwardData{.props = {entry}} : AwardData{.aircrafts = {entry}};
    }

    void fields(Wire& wire) {
        wire.s16(sid);
        wire.s16(allNum);
        wire.s32(price);
        wire.s32(lastPrice);
        wire.s16(hasBuyNum);
        wire.s16(buyNumOfEvery);
        wire.s8(propOrAircraftType);
    }
};

struct TimeLimitBuyDetail {
    std::vector<TimeLimitGoods> goods;

    void fields(Wire& wire) { wire.list(Count::u8, goods); }
};

/// Of the cumulative and of the daily recharge.
struct RechargeDetail {
    struct Tier {
        AwardData showAward;
        int needDiamond = 0;

        void fields(Wire& wire) {
            wire.record(showAward);
            wire.s32(needDiamond);
        }
    };

    int hasRechargeDiamond = 0;
    std::uint32_t mark = 0;
    std::vector<Tier> award;

    void fields(Wire& wire) {
        wire.s32(hasRechargeDiamond);
        wire.u32(mark);
        wire.list(Count::u8, award);
    }
};

struct CollectResourceDetail {
    static constexpr int kTiers = 4;

    struct Row {
        int hasCollectRes = 0;
        std::uint32_t awardTag = 0;
        std::array<AwardData, kTiers> awards;
    };

    /// For the resource ids 1 to 5.
    std::array<Row, 5> rows;

    void fields(Wire& wire) {
        for (Row& row : rows) {
            wire.s32(row.hasCollectRes);
            wire.u32(row.awardTag);
            for (AwardData& award : row.awards) wire.record(award);
        }
    }
};

struct GameOfWarDetail {
    struct Tier {
        int needNum = 0;
        AwardData showAward;

        void fields(Wire& wire) {
            wire.s32(needNum);
            wire.record(showAward);
        }
    };

    /// The attacks made.
    int num = 0;
    std::uint32_t awardMark = 0;
    std::vector<Tier> award;

    void fields(Wire& wire) {
        wire.s32(num);
        wire.u32(awardMark);
        wire.list(Count::u8, award);
    }
};

/// Producing `needNum` aircraft of one kind earns `getNum` of another.
struct ArmsRaceTier {
    int recruitSid = 0;
    int needNum = 0;
    int recruitNum = 0;
    std::int64_t getSid = 0;
    std::int64_t getNum = 0;
    bool isGet = false;

    void fields(Wire& wire) {
        wire.s16(recruitSid);
        wire.s16(needNum);
        wire.s32(recruitNum);
        wire.s16(getSid);
        wire.s16(getNum);
        wire.boolean(isGet);
    }
};

struct ArmsRaceDetail {
    std::vector<ArmsRaceTier> tiers;

    void fields(Wire& wire) { wire.list(Count::u8, tiers); }
};

}  // namespace morvask::protocol
