#pragma once

#include "game/states/state_view.h"

#include <algorithm>
#include <cstdint>
#include <limits>

namespace morvask {

/// One of the sign-in's keys. Each write raises one of SignManager's events.
class SignView : public StateView {
public:
    SignView(protocol::PermanentStateList& list, StateKey key, EventDispatcher& manager, Event<> written)
        : StateView{list, key}, manager_{manager}, written_{written} {}

protected:
    void write(std::int64_t value);

private:
    EventDispatcher& manager_;
    Event<> written_;
};

/// The day of the year of the last sign-in. No event tells of a new day.
class DailyAttendanceDate final : public SignView {
public:
    using SignView::SignView;

    int getYday() const { return value(); }
    void setYday(int day) { write(day); }
    /// True while today's sign-in can be made.
    bool judgeIsSign() const;
};

/// The sign-ins of the present cycle.
class DailyAttendanceCount final : public SignView {
public:
    using SignView::SignView;

    int getCount() const { return value(); }
    void addCount(int count);
    /// The day of the cycle, from 1, that the next sign-in takes. Stops at the largest int, where the count that the
    /// server sent may lie.
    int getTrueDay() const {
        return static_cast<int>(std::min<std::int64_t>(std::int64_t{getCount()} + 1, std::numeric_limits<int>::max()));
    }
};

/// The tiers that have been claimed.
class ContinueAttendanceGet final : public SignView {
public:
    using SignView::SignView;

    /// `index` counts from 0. One past the first three, or below them, stands for the fourth tier.
    void setTagValue(int index);
    /// True once the tier, counted from 1, has been claimed; as above for a tier past the first three.
    bool judgeIsContinueSign(int tier) const;
};

/// The sign-ins that count towards the tiers.
class ContinueAttendanceCount final : public SignView {
public:
    using SignView::SignView;

    int getCount() const { return value(); }
    void addCount(int count);
};

/// The daily sign-in and the tiers that its totals earn; a member of SetStates.
class SignManager final : public EventDispatcher {
    protocol::PermanentStateList& list_;

public:
    static constexpr Event<> EVT_DAILY_ATTENDANCE_ALL_DATA_REFRESH{"evt_daily_attendance_all_data_refresh"};
    static constexpr Event<> EVT_CONTINUE_ATTENDANCE_COUNT_REFRESH{"evt_continue_attendance_count_refresh"};

    explicit SignManager(protocol::PermanentStateList& list) : list_{list} {}

    /// Whether there is anything to sign or to claim, and whether a tier can be claimed.
    bool judgeSign() const { return dailyAttendanceDate.judgeIsSign() || judgeContinueSign(); }
    bool judgeContinueSign() const;

    DailyAttendanceDate dailyAttendanceDate{list_, StateKey::DailySignDate, *this,
                                            EVT_DAILY_ATTENDANCE_ALL_DATA_REFRESH};
    DailyAttendanceCount dailyAttendanceCount{list_, StateKey::DailySignCount, *this,
                                              EVT_DAILY_ATTENDANCE_ALL_DATA_REFRESH};
    ContinueAttendanceGet continueAttendanceGet{list_, StateKey::ContinuousSignAwards, *this,
                                                EVT_CONTINUE_ATTENDANCE_COUNT_REFRESH};
    ContinueAttendanceCount continueAttendanceCount{list_, StateKey::ContinuousSignCount, *this,
                                                    EVT_CONTINUE_ATTENDANCE_COUNT_REFRESH};
};

}  // namespace morvask
