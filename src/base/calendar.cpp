/*
 * Converts seconds since the epoch into calendar fields and text, in the device's zone or UTC, and
 * works out zone offsets.
 */
#include "base/calendar.h"

#include <array>
#include <ctime>

#include "base/math_util.h"

namespace morvask {
namespace {

std::tm localTime(Seconds time) {
    const std::time_t moment = time;
    std::tm local{};
    localtime_r(&moment, &local);
    return local;
}

// A tm counts years from 1900, and months and days of the year from 0, hence the additions.
CalendarTime calendarOf(const std::tm& local) {
    return {.year = local.tm_year + 1900,
            .month = local.tm_mon + 1,
            .day = local.tm_mday,
            .hour = local.tm_hour,
            .minute = local.tm_min,
            .second = local.tm_sec,
            .yday = local.tm_yday + 1};
}

}  // namespace

CalendarTime toCalendar(Seconds time) {
    return calendarOf(localTime(time));
}

CalendarTime toUtcCalendar(Seconds time) {
    const std::time_t moment = time;
    std::tm utc{};
    gmtime_r(&moment, &utc);
    return calendarOf(utc);
}

std::string formatTime(const char* format, Seconds time) {
    const std::tm local = localTime(time);
    std::array<char, 128> text;
    // strftime returns 0 when the text does not fit the buffer, which yields an empty string.
    return {text.data(), std::strftime(text.data(), text.size(), format, &local)};
}

int getLocalTimeZoneOffset() {
    return static_cast<int>(localTime(TimeUtils::getCurrentMillis() / 1000).tm_gmtoff);
}

// With a zone of 3600 and utc 0 the standard hour is 1: an hour of 1 returns 3600, another, such
// as 2, returns 7200.
int getServerTimeZoneOffset(int zone, Seconds utc, int hour) {
    const auto standardHour = floorMod(utc + zone, kSecondsPerDay) / kSecondsPerHour;
    return standardHour == hour ? zone : zone + kSecondsPerHour;
}

}  // namespace morvask
