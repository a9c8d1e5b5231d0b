/*
 * Pins the exact texts and day counts that number shortening, duration formatting and calendar
 * arithmetic give, edge values included. The conversion checks walk tables of input and expected
 * result, with no state between rows. The calendar check first fixes the time zone and the clock,
 * since its answers depend on both.
 */
#include "base/unit_conversion.h"

#include <gtest/gtest.h>

#include "base/calendar.h"
#include "support/scoped_variable.h"

namespace morvask {
namespace {

using namespace UnitConversion;

TEST(UnitConversion, ShortFormsCutTheDecimalText) {
    // Three significant digits are kept and the rest dropped, not rounded: 1999 gives 1.99K, not
    // 2.00K. M is the largest unit, so 1,234,567,890 stays 1234M. Negative numbers and NaN give
    // empty text.
    const std::tuple<double, const char*, const char*> cases[]{{0, "0", "0"},
                                                               {5.5, "5", "5.5"},
                                                               {100, "100", "100"},
                                                               {999.7, "999", "999"},
                                                               {1000, "1.00K", "1K"},
                                                               {1150, "1.15K", "1.15K"},
                                                               {2010, "2.01K", "2.01K"},
                                                               {1999, "1.99K", "1.99K"},
                                                               {10'000, "10.0K", "10K"},
                                                               {12'399, "12.3K", "12.3K"},
                                                               {120'000, "120K", "120K"},
                                                               {999'999, "999K", "999K"},
                                                               {2.5e6, "2.50M", "2.5M"},
                                                               {1'234'567'890, "1234M", "1234M"},
                                                               {-1, "", ""},
                                                               {NAN, "", ""}};
    for (const auto& [number, padded, bare] : cases) {
        EXPECT_EQ(unitTrans(number), padded) << number;
        EXPECT_EQ(unitTrans2(number), bare) << number;
    }
    // The cut goes down to a thousandth, not towards zero, so -1.0051 becomes -1.006. 2.01 has no
    // exact binary form, yet must come back unchanged.
    for (const auto& [number, cut] : {std::pair{2.01, 2.01}, {1.0059, 1.005}, {-1.0051, -1.006}, {-2.01, -2.01}}) {
        EXPECT_EQ(handleDecimal(number), cut);
    }
}

TEST(UnitConversion, Durations) {
    struct Case {
        double seconds;
        const char *twoUnits, *threeUnits, *clock;
    };
    // The first two texts round a half to the even second (2.5 to 2s, 3.5 to 4s), while the clock
    // drops it. Only the first counts days, and it keeps two units: 3725 loses its 5 seconds.
    const Case cases[]{{0, "0s", "", "00:00:00"},
                       {2.5, "2s", "2s", "00:00:02"},
                       {3.5, "4s", "4s", "00:00:03"},
                       {60, "1m", "1m", "00:01:00"},
                       {125, "2m5s", "2m5s", "00:02:05"},
                       {3601, "1h1s", "1h1s", "01:00:01"},
                       {3725, "1h2m", "1h2m5s", "01:02:05"},
                       {86'399, "23h59m", "23h59m59s", "23:59:59"},
                       {86'400, "1d0s", "24h", "24:00:00"},
                       {86'525, "1d2m", "24h2m5s", "24:02:05"},
                       {86'459, "1d59s", "24h59s", "24:00:59"},
                       {360'000, "4d4h", "100h", "100:00:00"},
                       {-1, "", "", ""}};
    for (const Case& c : cases) {
        EXPECT_EQ(handleTime4(c.seconds), c.twoUnits);
        EXPECT_EQ(handleTime2(c.seconds), c.threeUnits);
        EXPECT_EQ(timeCount2(c.seconds), c.clock);
    }
    EXPECT_EQ(timeCount(3600), "01:00:00");
    EXPECT_EQ(timeCount(3601), "");
    EXPECT_EQ(getEveryBit(305), (std::array{0, 0, 3, 0, 5}));
    // Six digits do not fit the five places: the result is all zeros, not the last five digits.
    EXPECT_EQ(getEveryBit(100'001), (std::array{0, 0, 0, 0, 0}));
}

TEST(Calendar, DaysAreCalendarDaysAcrossYears) {
    const test::ScopedVariable zone{"TZ", "UTC0"};
    constexpr Seconds kNewYear2025 = 1'735'689'600;
    const ManualClock clock{(kNewYear2025 + 60) * 1000};
    // The calls below take no clock, and their expected answers hold only at the time set above.
    const TimeUtils time{clock};

    EXPECT_EQ(getYday(), 1);
    EXPECT_EQ(getDay(kNewYear2025), 0);
    EXPECT_EQ(getDay(kNewYear2025 - 1), 1);  // The 366th day of 2024.
    // Goes back past 2024 (366 days) and 2023 (365) to 69 days before the end of 2021's successor,
    // 2022.
    EXPECT_EQ(getDay(kNewYear2025 - 800 * kSecondsPerDay), 800);
}

}  // namespace
}  // namespace morvask
