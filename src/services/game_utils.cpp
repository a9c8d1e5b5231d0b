/*
 * Puts the age of a past time, or the length of a duration, into words from the loaded language
 * texts.
 */
#include "services/game_utils.h"

#include <algorithm>

#include "base/calendar.h"
#include "base/unit_conversion.h"
#include "services/language.h"
#include "services/services_texts.h"

namespace morvask {
namespace {

constexpr std::string_view kYearsAgoText = "ug760";
constexpr std::string_view kMonthsAgoText = "ug761";
constexpr std::string_view kDaysAgoText = "ug762";
constexpr std::string_view kHoursAgoText = "ug763";
constexpr int kMonthsPerYear = 12;

}  // namespace

std::string GameUtils::lastLoginSec2String(Seconds last) {
    const Seconds now = static_cast<Seconds>(TimeUtils::getSyncSeconds());
    const CalendarTime then = toCalendar(last);
    const CalendarTime today = toCalendar(now);

    // Calendar months apart, with the day ignored: 31 March 2023 to 1 March 2024 is already 12 and
    // reads as a year.
    const int months = (today.year - then.year) * kMonthsPerYear + today.month - then.month;
    if (months >= kMonthsPerYear) return Language::get(kYearsAgoText, 1);
    // The same day of the month does not complete a month: 10 April to 10 May gives 0 and goes on
    // to days.
    const int wholeMonths = today.day > then.day ? months : months - 1;
    if (wholeMonths >= 1) return Language::get(kMonthsAgoText, wholeMonths);

    // Hours round up and are at least 1, even for a time ahead of the clock: 90 minutes give 2.
    // Days round down: 47 hours are 1 day.
    const Seconds hours = std::max<Seconds>(1, (now - last + kSecondsPerHour - 1) / kSecondsPerHour);
    return hours <= kHoursPerDay ? Language::get(kHoursAgoText, hours)
                                 : Language::get(kDaysAgoText, hours / kHoursPerDay);
}

std::string UnitConversion::handleTime(double seconds) {
    return spellDuration(seconds, Language::get(texts::services::kHoursUnit),
                         Language::get(texts::services::kMinutesUnit), Language::get(texts::services::kSecondsUnit));
}

}  // namespace morvask
