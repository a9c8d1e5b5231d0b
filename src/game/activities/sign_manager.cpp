/*
 * Tracks attendance and the tiers claimed for it. Counts and claims change through
 * `SignView::write`, which stores the value before raising the manager's event, so listeners read
 * the new state.
 */
#include "game/activities/sign_manager.h"

#include "base/unit_conversion.h"
#include "rules/activities/activity_rules.h"
#include "rules/activities/activity_tables.h"

namespace morvask {
namespace {

/// The tiers count from 0 here; one that is not among the first three stands for the last.
constexpr int kLastTierIndex = 3;

std::uint32_t tierBit(int index) {
    // Index 1 gives bit 1; both 7 and -1 give bit 3.
    return claimBit(index >= 0 && index < kLastTierIndex ? index : kLastTierIndex);
}

}  // namespace

void SignView::write(std::int64_t value) {
    setValue(value);
    manager_.dispatchEvent(written_);
}

bool DailyAttendanceDate::judgeIsSign() const {
    // True while today is still unsigned.
    return getYday() != UnitConversion::getYday();
}

void DailyAttendanceCount::addCount(int count) {
    write(dailySignsAfter(value(), count));
}

void ContinueAttendanceGet::setTagValue(int index) {
    // The OR keeps earlier claims.
    write(static_cast<std::uint32_t>(value()) | tierBit(index));
}

bool ContinueAttendanceGet::judgeIsContinueSign(int tier) const {
    // Tiers count from 1 here but from 0 in `setTagValue`, so tier 1 tests the bit that index 0
    // sets.
    return hasAnyBit(tierBit(tier - 1));
}

void ContinueAttendanceCount::addCount(int count) {
    write(countedSignsAfter(value(), count));
}

bool SignManager::judgeContinueSign() const {
    for (int tier = 1; tier <= ContinueAttendance_temp.size(); ++tier) {
        const bool isReached = continueAttendanceCount.getCount() >= ContinueAttendance_temp.at(tier).day;
        if (isReached && !continueAttendanceGet.judgeIsContinueSign(tier)) return true;
    }
    return false;
}

}  // namespace morvask
