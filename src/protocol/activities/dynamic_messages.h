#pragma once

#include "protocol/activities/activity_sids.h"
#include "protocol/activities/dynamic_activity_list.h"
#include "protocol/activities/dynamic_details.h"
#include "protocol/message.h"

// Two requests serve every dynamic activity; the shape of the reply follows from the sid that is sent.
namespace morvask::protocol {

template <class Detail>
struct GetDynamicData {
    static constexpr Operation kOperation{ChannelIds::SPECIAL_ACTIVITY, 2};
    using Reply = Detail;
    int sid = 0;

    void fields(Wire& wire) { wire.s16(sid); }
};

/// An activity, and what the player picks in it.
struct ActivityChoice {
    int sid = 0;
    int goodsSid = 0;
    int resourceId = 0;
    /// From 0.
    int tier = 0;

    void fields(Wire& wire) {
        using enum ActivityKind;
        wire.s16(sid);
        const ActivityKind kind = activityKindOf(sid);
        if (kind == TimeLimitBuy) wire.s16(goodsSid);
        if (kind == CollectResource) wire.u8(resourceId);
        if (kind == CumulativeRecharge || (kind >= DailyRecharge && kind <= ArmsRace)) wire.u8(tier);
    }
};

template <class Result>
struct JoinDynamic : ActivityChoice {
    static constexpr Operation kOperation{ChannelIds::SPECIAL_ACTIVITY, 3};
    using Reply = Result;
};

struct BigWheelResult {
    /// What the player holds after paying, before the award.
    std::int64_t gems = 0;
    /// The prize's.
    int id = 0;
    AwardData awardData;

    void fields(Wire& wire) {
        wire.s32(gems);
        wire.s8(id);
        wire.record(awardData);
    }
};

struct DrawDiamondResult : NextDiamondDraw {
    /// What the player holds after the draw, and what it won.
    std::int64_t diamond = 0;
    int showDiamond = 0;

    void fields(Wire& wire) {
        wire.s32(diamond);
        wire.s32(showDiamond);
        NextDiamondDraw::fields(wire);
    }
};

struct TierClaim {
    /// The tiers claimed, this one included.
    std::uint32_t mark = 0;
    AwardData awardData;

    void fields(Wire& wire) {
        wire.u32(mark);
        wire.record(awardData);
    }
};

/// The whole set, sent when it changes.
struct ActivityListPush : DynamicActivityList {
    static constexpr PushKind kKind = PushKind::ADD_ACTIVITY_REFRESH;
};

}  // namespace morvask::protocol
