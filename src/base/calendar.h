#pragma once

#include <string>

#include "base/time_utils.h"

namespace morvask {

inline constexpr int kSecondsPerMinute = 60;
inline constexpr int kMinutesPerHour = 60;
inline constexpr int kHoursPerDay = 24;
inline constexpr int kSecondsPerHour = 3'600;
inline constexpr int kSecondsPerDay = 86'400;

/// A time broken down in the device's calendar. For a time on the synchronised clock's scale that is the server's
/// wall clock.
struct CalendarTime {
    int year;
    int month;  ///< 1 to 12
    int day;    ///< 1 to 31
    int hour;
    int minute;
    int second;
    int yday;  ///< 1 to 366
};

CalendarTime toCalendar(Seconds time);
/// The same in UTC, whatever the device's zone.
CalendarTime toUtcCalendar(Seconds time);

/// A time in the device's calendar, in a `strftime` format such as "%Y-%m-%d %H:%M:%S".
std::string formatTime(const char* format, Seconds time);

/// The device's present offset from UTC in seconds, daylight saving included; east is positive.
int getLocalTimeZoneOffset();

/// The server's offset from UTC in seconds: its zone's, plus an hour when its clock shows another `hour` than the zone
/// alone gives at the time `utc`.
int getServerTimeZoneOffset(int zone, Seconds utc, int hour);

}  // namespace morvask
