#pragma once

#include "game/activities/abstract_activity_info.h"
#include "protocol/activities/dynamic_messages.h"
#include "protocol/city/city_replies.h"
#include "rules/activities/activity_rules.h"
#include "rules/city/city_rules.h"

namespace morvask {

/// An activity that the server opens until an end time.
///
/// A kind names the `Detail` that its window opens with and the `Result` of taking part. `decode` keeps what it needs
/// of a detail, until the next; `choose` says what the player picks, and `applyJoin` what the result does.
class DynamicActivityInfo : public AbstractActivityInfo {
public:
    /// Each second while it is open.
    static constexpr Event<> EVT_ACTIVTIY_TIME_REFRESH{"evt_activity_time_refresh"};

    using AbstractActivityInfo::AbstractActivityInfo;

    /// On the synchronised clock's scale.
    void setEndTimeSec(Seconds time) { endTimeSec_ = time; }
    Seconds getEndTimeSec() const { return endTimeSec_; }
    double remainingSec() const { return TimeUtils::secondsUntil(endTimeSec_); }

private:
    Seconds endTimeSec_ = 0;
};

class BigWheelInfo final : public DynamicActivityInfo {
public:
    using Detail = protocol::BigWheelDetail;
    using Result = protocol::BigWheelResult;

    explicit BigWheelInfo(int sid);

    void decode(const Detail& detail) { costDiamond_ = detail.costDiamond; }
    protocol::ActivityChoice choose() const { return {getSid()}; }
    void applyJoin(const protocol::ActivityChoice&, const Result& result);

    int getCostDiamond() const { return costDiamond_; }
    /// While the day's free draw, which both wheels share, can be made.
    bool judgeHomePage() const override;

private:
    int costDiamond_ = 1000;
};

class DrawDiamondInfo final : public DynamicActivityInfo {
public:
    using Detail = protocol::DrawDiamondDetail;
    using Result = protocol::DrawDiamondResult;
    using DynamicActivityInfo::DynamicActivityInfo;

    void decode(const Detail&) {}
    protocol::ActivityChoice choose() const { return {getSid()}; }
    /// The window sets the diamonds when its reels stop, so as not to give the win away.
    void applyJoin(const protocol::ActivityChoice&, const Result&) {}
};

class TimeLimitBuyInfo final : public DynamicActivityInfo {
public:
    using Detail = protocol::TimeLimitBuyDetail;
    using Result = protocol::DiamondsLeft;
    using DynamicActivityInfo::DynamicActivityInfo;

    /// The reply does not say what was bought.
    struct Purchase : protocol::ActivityChoice {
        protocol::AwardData goods;
    };

    void decode(const Detail&) {}
    Purchase choose(const protocol::TimeLimitGoods& goods) const {
        return {{.sid = getSid(), .goodsSid = goods.sid}, goods.award()};
    }
    void applyJoin(const Purchase& purchase, const Result& result);
};

/// Tiers that one growing number earns.
class TierActivityInfo : public DynamicActivityInfo {
public:
    using Result = protocol::TierClaim;
    using DynamicActivityInfo::DynamicActivityInfo;

    protocol::ActivityChoice choose(int tier) const { return {.sid = getSid(), .tier = tier}; }
    void applyJoin(const protocol::ActivityChoice&, const Result& result);
};

class RechargeInfo final : public TierActivityInfo {
public:
    using Detail = protocol::RechargeDetail;
    using TierActivityInfo::TierActivityInfo;

    void decode(const Detail&) {}
};
using CumulativeRechargeInfo = RechargeInfo;
using DailyRechargeInfo = RechargeInfo;

class GameOfWarInfo final : public TierActivityInfo {
public:
    using Detail = protocol::GameOfWarDetail;
    using TierActivityInfo::TierActivityInfo;

    void decode(const Detail&) {}
};

/// It has no detail: while it is open, building, research and production take less time.
class RapidDevelopmentInfo final : public DynamicActivityInfo {
public:
    using DynamicActivityInfo::DynamicActivityInfo;

    static double getReducePercent() { return kRapidDevelopmentFactor; }
};

class CollectResourceInfo final : public DynamicActivityInfo {
public:
    static constexpr Event<> EVT_ACTIVTIY_TASK_FINISH_REFRESH{"evt_activity_task_finish_refresh"};

    using Detail = protocol::CollectResourceDetail;
    using Result = protocol::TierClaim;
    using DynamicActivityInfo::DynamicActivityInfo;

    void decode(const Detail& detail) { tempData_ = detail; }
    protocol::ActivityChoice choose(ResourceId resource, int tier) const;
    void applyJoin(const protocol::ActivityChoice& choice, const Result& result);

    /// Null before the first detail and for a resource that has no row.
    const Detail::Row* rowOf(ResourceId resource) const;
    /// How many of a resource's tiers have been claimed, and whether one has; none without a row.
    int getTaskNum(ResourceId resource) const;
    bool judgeTaskIsGet(ResourceId resource, int tier) const;
    /// Ignored without a row.
    void setTaskFinish(ResourceId resource, std::uint32_t awardTag);
    /// The amount that earns a tier; the last tier's for any that does not exist.
    static int getTaskConditon(int tier = 0);

private:
    std::optional<Detail> tempData_;
};

class ArmsRaceInfo final : public DynamicActivityInfo {
public:
    static constexpr Event<> EVT_IS_GET_REFRESH{"evt_is_get_refresh"};

    using Detail = protocol::ArmsRaceDetail;
    using Result = protocol::AwardData;
    using DynamicActivityInfo::DynamicActivityInfo;

    void decode(const Detail& detail) { data = detail.tiers; }
    protocol::ActivityChoice choose(int index) const { return {.sid = getSid(), .tier = index}; }
    void applyJoin(const protocol::ActivityChoice& choice, const Result& award);

    /// Null when there is no such tier; indexes count from 0.
    const protocol::ArmsRaceTier* getDataByIndex(int index) const;
    /// Whether a tier has been reached, claimed or not.
    bool judgeIsGetAward(int index) const;
    void setHasGetAward(int index);

    /// The open window adds what is produced meanwhile.
    std::vector<protocol::ArmsRaceTier> data;
};

}  // namespace morvask
