#pragma once

#include "net/request.h"
#include "protocol/activities/fixed_messages.h"

// A claim grants its award and sets its mark before the callback runs. Indexes and tiers count from 0.
namespace morvask {

struct DailyAttendanceCommand : AbstractC2SCommand<protocol::DailyAttendance> {
    void apply(const Reply& award) const;
};

struct ContinueAttendanceCommand : AbstractC2SCommand<protocol::ContinueAttendance> {
    explicit ContinueAttendanceCommand(int awardIndex) : C2SCommand{{awardIndex}} {}
    void apply(const Reply& award) const;
};

struct GetOpenServerAwardCommand : AbstractC2SCommand<protocol::GetOpenServerAward> {
    explicit GetOpenServerAwardCommand(int awardIndex) : C2SCommand{{awardIndex}} {}
    void apply(const Reply& award) const;
};

struct GetGradePackageAwardCommand : AbstractC2SCommand<protocol::GetGradePackageAward> {
    explicit GetGradePackageAwardCommand(int awardIndex) : C2SCommand{{awardIndex}} {}
    void apply(const Reply& award) const;
};

struct BuyGrowthPlanCommand : AbstractC2SCommand<protocol::BuyGrowthPlan> {
    void apply(const Reply& reply) const;
};

struct GetGrowthPlanAwardCommand : AbstractC2SCommand<protocol::GetGrowthPlanAward> {
    explicit GetGrowthPlanAwardCommand(int awardIndex) : C2SCommand{{awardIndex}} {}
    void apply(const Reply& award) const;
};

using CheckFirstRechargeCommand = AbstractC2SCommand<protocol::CheckFirstRecharge>;

struct GetFirstRechargeCommand : AbstractC2SCommand<protocol::GetFirstRecharge> {
    explicit GetFirstRechargeCommand(int tier);
    void apply(const Reply& award) const;
};

struct BuyBottleCapCommand : AbstractC2SCommand<protocol::BuyBottleCap> {
    void apply(const Reply& reply) const;
};

/// Takes the day's free draw, or else a bottle cap.
struct LotteryCommand : AbstractC2SCommand<protocol::Lottery> {
    void apply(const Reply& reply) const;
};

// The two timed awards. Asking caches the coming award in its countdown's state; taking toasts, refused or not.

struct CheckMysteriousGiftCommand : AbstractC2SCommand<protocol::CheckMysteriousGift> {
    void apply(const Reply& award) const;
};

struct GetMysteriousGiftCommand : AbstractC2SCommand<protocol::GetMysteriousGift> {
    void apply(const Reply& reply) const;
    void refused(ReturnCode) const;
};

struct CheckReinforceCommand : AbstractC2SCommand<protocol::CheckReinforce> {
    void apply(const Reply& award) const;
};

struct GetReinforceCommand : AbstractC2SCommand<protocol::GetReinforce> {
    void apply(const Reply& award) const;
    void refused(ReturnCode) const;
};

}  // namespace morvask
