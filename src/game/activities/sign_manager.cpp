#include "game/activities/sign_manager.h"

#include "base/unit_conversion.h"
#include "rules/activities/activity_rules.h"
#include "rules/activities/activity_tables.h"

namespace morvask {

void SignView::write(std::int64_t value) {
    setValue(value);
    manager_.dispatchEvent(written_);
}

bool DailyAttendanceDate::judgeIsSign() const {
    return getYday() != UnitConversion::getYday();
}

void DailyAttendanceCount::addCount(int count) {
    write(value() + count < kSignCycleDays ? value() + count : 0);
}

void ContinueAttendanceGet::setTagValue(int index) {
    write(static_cast<std::uint32_t>(value()) | claimBit(index));
}

bool ContinueAttendanceGet::judgeIsContinueSign(int tier) const {
    return hasAnyBit(claimBit(tier - 1));
}

void ContinueAttendanceCount::addCount(int count) {
    write(value() + count <= kMostCountedSigns ? value() + count : 0);
}

bool SignManager::judgeContinueSign() const {
    for (int tier = 1; tier <= ContinueAttendance_temp.size(); ++tier) {
        const bool isReached = continueAttendanceCount.getCount() >= ContinueAttendance_temp.at(tier).day;
        if (isReached && !continueAttendanceGet.judgeIsContinueSign(tier)) return true;
    }
    return false;
}

}  // namespace morvask
