#pragma once

#include "game/activities/abstract_activity_info.h"
#include "protocol/states/state_list.h"

namespace morvask {

/// A permanent offer. All that it knows lies in the permanent state list.
class FixedActivityInfo : public AbstractActivityInfo {
public:
    explicit FixedActivityInfo(ActivityKind kind) : AbstractActivityInfo{sidOf(kind)} {}

    /// Whether the marks leave it open.
    virtual bool judgeOpenValueLogic() const = 0;

protected:
    /// Leaves the open list once nothing is left to claim.
    void deleteSelf();
};

class SignInfo final : public FixedActivityInfo {
public:
    SignInfo();

    bool judgeOpenValueLogic() const override { return true; }
    bool judgeHomePage() const override;
};

/// A series of awards, each claimed once when it has been reached. Rows count from 1; the tag of row n is
/// `claimBit(n - 1)`. The last claim closes the activity.
class AwardSeriesInfo : public FixedActivityInfo {
public:
    virtual int rowCount() const = 0;
    /// Whether a row has been reached, claimed or not.
    virtual bool judgeIsGetAward(int row) const = 0;
    bool isClaimed(int row) const;

    bool judgeOpenValueLogic() const override;
    bool judgeHomePage() const override;

protected:
    AwardSeriesInfo(ActivityKind kind, protocol::StateKey key) : FixedActivityInfo{kind}, key_{key} {}

    bool hasTag(std::uint32_t tag) const;
    void setTag(std::uint32_t tag, const Event<>& claimed);

private:
    protocol::StateKey key_;
};

/// A gift for each of the account's first days.
class OpenServerGiftInfo final : public AwardSeriesInfo {
public:
    static constexpr auto OPEN_SERVER_MARK = protocol::StateKey::OpeningGifts;
    static constexpr Event<> EVT_GET_OPEN_SERVER_REFRESH{"evt_get_open_server_refresh"};

    OpenServerGiftInfo() : AwardSeriesInfo{ActivityKind::OpenServerGift, OPEN_SERVER_MARK} {}

    int rowCount() const override;
    bool judgeIsGetAward(int row) const override;
    bool getOpenServerValue(std::uint32_t tag) const { return hasTag(tag); }
    void setOpenServerValue(std::uint32_t tag) { setTag(tag, EVT_GET_OPEN_SERVER_REFRESH); }
};

/// A package for every fifth player level.
class GradePackageInfo final : public AwardSeriesInfo {
public:
    static constexpr auto LEVEL_GIFT_MARK = protocol::StateKey::LevelGifts;
    static constexpr Event<> EVT_GET_GRADE_PACKAGE_REFRESH{"evt_get_grade_package_refresh"};

    GradePackageInfo() : AwardSeriesInfo{ActivityKind::GradePackage, LEVEL_GIFT_MARK} {}

    int rowCount() const override;
    bool judgeIsGetAward(int row) const override;
    bool getGradePackValue(std::uint32_t tag) const { return hasTag(tag); }
    void setGradePackValue(std::uint32_t tag) { setTag(tag, EVT_GET_GRADE_PACKAGE_REFRESH); }
};

/// Bought once, it pays diamonds by player level.
class GrowthPlanInfo final : public AwardSeriesInfo {
public:
    static constexpr auto BUY_MARK = protocol::StateKey::GrowthPlanBought;
    static constexpr auto GEMS_AWARD_MARK = protocol::StateKey::GrowthPlanAwards;
    static constexpr Event<> EVT_BUY_GROWTH_PLAN_REFRESH{"evt_buy_growth_plan_refresh"};
    static constexpr Event<> EVT_GEMS_GET_GROWTH_PLAN_REFRESH{"evt_gems_get_growth_plan_refresh"};

    GrowthPlanInfo() : AwardSeriesInfo{ActivityKind::GrowthPlan, GEMS_AWARD_MARK} {}

    int rowCount() const override;
    bool judgeIsGetAward(int row) const override;
    /// Before it is bought: whether it can be.
    bool judgeHomePage() const override;
    bool getBuyValue() const;
    void setBuyValue();
    bool getAwardValue(std::uint32_t tag) const { return hasTag(tag); }
    void setAwardValue(std::uint32_t tag) { setTag(tag, EVT_GEMS_GET_GROWTH_PLAN_REFRESH); }
};

/// Awards for buying certain diamond packs; ReChargeState holds its marks.
class FirstRechargeActivityInfo final : public FixedActivityInfo {
public:
    FirstRechargeActivityInfo();

    bool judgeOpenValueLogic() const override;
};

/// Whether the player has ever bought anything. It is never shown.
class FirstRechargeInfo final : public FixedActivityInfo {
public:
    static constexpr auto FIRST_RECHARGE_AWARD = protocol::StateKey::FirstRechargeAward;
    static constexpr Event<> EVT_FIRST_RECHARGE_REFRESH{"evt_first_recharge_refresh"};

    FirstRechargeInfo() : FixedActivityInfo{ActivityKind::FirstRechargeFlag} {}

    bool judgeOpenValueLogic() const override { return false; }
    bool getValue() const;
    /// Raises its events the first time only.
    void setValue();
};

}  // namespace morvask
