/*
 * Decides from the player's stored marks whether permanent offers are open and when they want a
 * red dot. The award series share one pair of loops here, and each supplies only its row count and
 * its test for a reached row. A claim writes its mark, tells the listeners and then lets the
 * record leave the manager's open list.
 */
#include "game/activities/fixed_activities.h"

#include "base/unit_conversion.h"
#include "game/activities/activity_manager.h"
#include "game/player/user_info.h"
#include "game/states/set_states.h"
#include "rules/activities/activity_rules.h"
#include "rules/activities/activity_tables.h"

namespace morvask {
namespace {

// A reference, so that writes reach the list that SetStates holds.
protocol::PermanentStateList& marks() {
    return SetStates::get().getList();
}

}  // namespace

// The marks are asked afresh, so a call after a claim changes nothing while the activity should
// stay open.
void FixedActivityInfo::deleteSelf() {
    if (!judgeOpenValueLogic()) ActivityManager::get().deleteOneAct(*this);
}

SignInfo::SignInfo() : FixedActivityInfo{ActivityKind::Sign} {
    SignManager& signs = SetStates::get().signManager;
    signs.addEventListener(SignManager::EVT_DAILY_ATTENDANCE_ALL_DATA_REFRESH, this, &SignInfo::refreshState);
    signs.addEventListener(SignManager::EVT_CONTINUE_ATTENDANCE_COUNT_REFRESH, this, &SignInfo::refreshState);
}

bool SignInfo::judgeHomePage() const {
    return SetStates::get().signManager.judgeSign();
}

bool AwardSeriesInfo::isClaimed(int row) const {
    return hasTag(claimBit(row - 1));
}

// An unclaimed row keeps the activity open even if it has not been reached. A table without rows
// closes it.
bool AwardSeriesInfo::judgeOpenValueLogic() const {
    for (int row = 1; row <= rowCount(); ++row) {
        if (!isClaimed(row)) return true;
    }
    return false;
}

bool AwardSeriesInfo::judgeHomePage() const {
    if (!getOpenValue()) return false;
    for (int row = 1; row <= rowCount(); ++row) {
        if (!isClaimed(row) && judgeIsGetAward(row)) return true;
    }
    return false;
}

bool AwardSeriesInfo::hasTag(std::uint32_t tag) const {
    return marks().hasAnyBit(key_, tag);
}

// The mark comes first because everything after it reads the marks. With three rows and tags 1 and
// 2 set, tag 4 completes the mask 7, and `deleteSelf` then finds no unclaimed row.
void AwardSeriesInfo::setTag(std::uint32_t tag, const Event<>& claimed) {
    marks().setBits(key_, tag);
    dispatchEvent(claimed);
    refreshState();
    deleteSelf();
}

int OpenServerGiftInfo::rowCount() const {
    return OpenServer_temp.size();
}

bool OpenServerGiftInfo::judgeIsGetAward(int row) const {
    // A day value of 0 reaches row 1 alone; a value of 2 reaches rows 1 to 3.
    return row <= UnitConversion::getDay(UserInfo::get().createTime) + 1;
}

int GradePackageInfo::rowCount() const {
    return GradePackage_temp.size();
}

bool GradePackageInfo::judgeIsGetAward(int row) const {
    // The table takes the row unshifted, counting from 1, whereas the claim bit counts from 0.
    return UserInfo::get().level >= GradePackage_temp.at(row).level;
}

int GrowthPlanInfo::rowCount() const {
    return GrowthPlan_temp.size();
}

// This ignores whether the plan was bought; `judgeHomePage` tests that first.
bool GrowthPlanInfo::judgeIsGetAward(int row) const {
    return UserInfo::get().level >= GrowthPlan_temp.at(row).playerLevel;
}

bool GrowthPlanInfo::judgeHomePage() const {
    if (getBuyValue()) return AwardSeriesInfo::judgeHomePage();
    return getOpenValue() && UserInfo::get().vipLevel >= kGrowthPlanVipLevel;
}

bool GrowthPlanInfo::getBuyValue() const {
    return marks().get(BUY_MARK) != 0;
}

// Buying has its own key and claims no row, so the activity cannot close here and `deleteSelf` is
// not called.
void GrowthPlanInfo::setBuyValue() {
    marks().set(BUY_MARK, 1);
    dispatchEvent(EVT_BUY_GROWTH_PLAN_REFRESH);
    refreshState();
}

// Its marks change in ReChargeState and not through `setTag`, so that state's event has to prompt
// the check for closing.
FirstRechargeActivityInfo::FirstRechargeActivityInfo() : FixedActivityInfo{ActivityKind::FirstRechargeFeedback} {
    SetStates::get().reChargeState.addEventListener(ReChargeState::EVT_RECHARGE_STATE_RESOURCE, this,
                                                    [this] { deleteSelf(); });
}

bool FirstRechargeActivityInfo::judgeOpenValueLogic() const {
    return SetStates::get().reChargeState.judgeAllGetValue();
}

bool FirstRechargeInfo::getValue() const {
    return marks().get(FIRST_RECHARGE_AWARD) == 1;
}

void FirstRechargeInfo::setValue() {
    // Without this return, every later call would raise the event again.
    if (getValue()) return;
    marks().set(FIRST_RECHARGE_AWARD, 1);
    dispatchEvent(EVT_FIRST_RECHARGE_REFRESH);
    refreshState();
}

}  // namespace morvask
