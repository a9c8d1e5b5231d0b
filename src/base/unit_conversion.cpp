/*
 * Turns amounts and durations into short texts, and times into day numbers. An amount goes through
 * `scale`, which picks the unit, and then `changeNumber`, which cuts its decimal text to a fitting
 * length. A duration is split into hours, minutes and seconds, from which each form picks its
 * parts. Range checks come before the casts to integers, which need finite, bounded values. The
 * day functions read the synchronised time and so need a living TimeUtils.
 */
#include "base/unit_conversion.h"

#include <fmt/format.h>

#include <charconv>
#include <chrono>
#include <cmath>

#include "base/calendar.h"
#include "base/log.h"

namespace morvask::UnitConversion {
namespace {

constexpr double kThousand = 1e3;
constexpr double kMillion = 1e6;
/// Beyond this a time no longer has whole seconds.
constexpr double kLongestDuration = 1e15;

std::string invalidInput() {
    logInfo("输入的数字为不合法的");
    return {};
}

bool isAmount(double number) {
    // NaN fails the first test and infinity the second; -0.0 passes both.
    return number >= 0 && std::isfinite(number);
}

bool isDuration(double seconds) {
    return seconds >= 0 && seconds < kLongestDuration;
}

/// Cuts the number's shortest decimal text, not its binary value: 2.01 stays 2.01.
std::string cutDecimals(double number, std::size_t decimals) {
    // The longest fixed text of a double, that of a tiny fraction, stays well below 400
    // characters.
    std::array<char, 400> digits;
    std::string text{digits.data(), std::to_chars(digits.begin(), digits.end(), number, std::chars_format::fixed).ptr};
    if (text.find('.') == text.npos) text += '.';
    // The resize both cuts and pads: "5." becomes "5.00" for two decimals. With none, the dot goes
    // as well.
    text.resize(text.find('.') + (decimals == 0 ? 0 : decimals + 1), '0');
    return text;
}

/// Three digits, or the whole part when that is longer: 5.00, 12.3, 123.
std::string changeNumber(double number) {
    // Cutting cannot carry into another digit: 9.999 becomes 9.99, not 10.00, so the choice made
    // here still fits the result.
    return cutDecimals(number, number < 10 ? 2 : number < 100 ? 1 : 0);
}

std::string removeRemainder(std::string text) {
    // Without a dot, trailing zeros belong to the number: 120 must not become 12.
    if (text.find('.') == text.npos) return text;
    text.resize(text.find_last_not_of('0') + 1);
    if (text.ends_with('.')) text.pop_back();
    return text;
}

struct Scaled {
    double number;
    const char* unit;
};

Scaled scale(double number) {
    if (number >= kMillion) return {number / kMillion, "M"};
    if (number >= kThousand) return {number / kThousand, "K"};
    return {number, ""};
}

struct Duration {
    explicit Duration(double total)
        : hours{static_cast<Seconds>(total) / kSecondsPerHour},
          minutes{static_cast<Seconds>(total) % kSecondsPerHour / kSecondsPerMinute},
          seconds{std::llrint(std::fmod(total, kSecondsPerMinute))} {}

    Seconds hours;
    Seconds minutes;
    Seconds seconds;  ///< Rounded, a half to the even neighbour.
};

std::string unlessZero(Seconds figure, std::string_view unit) {
    return figure == 0 ? std::string{} : fmt::format("{}{}", figure, unit);
}

std::chrono::sys_days calendarDay(Seconds time) {
    const CalendarTime calendar = toCalendar(time);
    return std::chrono::year{calendar.year} / calendar.month / calendar.day;
}

Seconds now() {
    return static_cast<Seconds>(TimeUtils::getSyncSeconds());
}

}  // namespace

std::string unitTrans(double number) {
    if (!isAmount(number)) return invalidInput();
    // Below 1000 the cast drops the decimals, so 999.9 gives 999.
    if (number < kThousand) return std::to_string(static_cast<int>(number));
    const auto [scaled, unit] = scale(number);
    return changeNumber(scaled) + unit;
}

std::string unitTrans2(double number) {
    if (!isAmount(number)) return invalidInput();
    // A sign can only come from -0.0 here; `abs` keeps it from showing as "-0".
    const auto [scaled, unit] = scale(std::abs(number));
    return removeRemainder(changeNumber(scaled)) + unit;
}

double handleDecimal(double number) {
    if (!std::isfinite(number)) return number;
    const std::string text = cutDecimals(number, 3);
    double cut = 0;
    std::from_chars(text.data(), text.data() + text.size(), cut);
    // The text is cut toward zero, which leaves a negative number too high: -1.2345 becomes -1.234
    // and is then moved one step down to -1.235.
    return cut <= number ? cut : (std::round(cut * kThousand) - 1) / kThousand;
}

std::string spellDuration(double seconds, std::string_view hour, std::string_view minute, std::string_view second) {
    if (!isDuration(seconds)) return invalidInput();
    const Duration time{seconds};
    // Seconds are written here even when they are 0; the line below would leave out every unit and
    // return nothing for 0.
    if (seconds < kSecondsPerMinute) return fmt::format("{}{}", time.seconds, second);
    return unlessZero(time.hours, hour) + unlessZero(time.minutes, minute) + unlessZero(time.seconds, second);
}

std::string handleTime2(double seconds) {
    return seconds > 0 ? spellDuration(seconds, "h", "m", "s") : invalidInput();
}

std::string handleTime4(double seconds) {
    if (!isDuration(seconds)) return invalidInput();
    const Duration time{seconds};
    if (seconds < kSecondsPerDay) {
        // 3725 s gives 1h2m and drops the seconds. 3601 s has no minutes, so it goes on to
        // `spellDuration` and gives 1h1s.
        if (time.hours > 0 && time.minutes > 0) return fmt::format("{}h{}m", time.hours, time.minutes);
        return spellDuration(seconds, "h", "m", "s");
    }
    const Seconds days = time.hours / kHoursPerDay;
    // The second unit is the largest one that is not 0, with seconds as the last resort: 90000 s
    // gives 1d1h, 86460 s gives 1d1m.
    if (const Seconds hours = time.hours % kHoursPerDay; hours > 0) return fmt::format("{}d{}h", days, hours);
    if (time.minutes > 0) return fmt::format("{}d{}m", days, time.minutes);
    return fmt::format("{}d{}s", days, time.seconds);
}

std::string timeCount(double seconds) {
    return seconds <= kSecondsPerHour ? timeCount2(seconds) : std::string{};
}

std::string timeCount2(double seconds) {
    if (!isDuration(seconds)) return {};
    // Floored first because `Duration` rounds its seconds: 59.7 would otherwise show as 00:00:60.
    const Duration time{std::floor(seconds)};
    return fmt::format("{:02}:{:02}:{:02}", time.hours, time.minutes, time.seconds);
}

std::string date(int part) {
    return fmt::format("{:02}", part);
}

std::array<int, 5> getEveryBit(std::int64_t number) {
    std::array<int, 5> digits{};
    if (number < 0 || number >= 100'000) return digits;
    // Filled from the last digit backwards, so 42 gives 0, 0, 0, 4, 2.
    for (auto digit = digits.rbegin(); digit != digits.rend(); ++digit, number /= 10) {
        *digit = static_cast<int>(number % 10);
    }
    return digits;
}

int getYday() {
    return toUtcCalendar(TimeUtils::getServerWallSeconds()).yday;
}

int getDay(Seconds time) {
    // Counts date changes, not spans of 24 hours: from 23:59 to 00:01 the next day is 1. A later
    // day gives a negative count.
    return static_cast<int>((calendarDay(now()) - calendarDay(time)).count());
}

}  // namespace morvask::UnitConversion
