#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

#include "base/time_utils.h"

/// The forms in which screens show amounts and durations. Times are seconds. Decimals are cut, never rounded up, so an
/// amount never looks larger than it is. Input outside a form's range gives the empty text.
namespace morvask::UnitConversion {

/// 999, 1.50K, 12.3K, 120K, 1.00M, 1234M.
std::string unitTrans(double number);
/// As `unitTrans` without trailing zero decimals (1.5K, 1M); numbers below 1000 keep their decimals too (5.5).
std::string unitTrans2(double number);
/// The number cut toward minus infinity to three decimals.
double handleDecimal(double number);

/// Hours, minutes and seconds, each followed by its word; a unit that is 0 is left out. `handleTime`, in
/// services/game_utils.h, gives it the words of the player's language.
std::string spellDuration(double seconds, std::string_view hour, std::string_view minute, std::string_view second);
/// 1h2m5s, for times above 0.
std::string handleTime2(double seconds);
/// At most two units, the form of nearly every countdown: 0s, 2m5s, 1h2m, 1h1s, 1d1h, 1d0s.
std::string handleTime4(double seconds);
/// 00:59:59, for up to one hour.
std::string timeCount(double seconds);
/// 00:59:59, 100:00:00.
std::string timeCount2(double seconds);
/// A clock part padded to two digits.
std::string date(int part);

/// The five digits of a number below 100 000, most significant first; five zeros for any other number.
std::array<int, 5> getEveryBit(std::int64_t number);

/// The server's day of the year (1 to 366): the synchronised clock in the server's zone, which the deployment names;
/// the device's calendar plays no part, so the client and the server turn the day at the same moment.
int getYday();
/// The calendar days from a time on the synchronised clock's scale to today.
int getDay(Seconds time);

}  // namespace morvask::UnitConversion
