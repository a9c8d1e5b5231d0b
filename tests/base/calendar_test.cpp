/*
 * Checks the offsets from UTC, in seconds, of the local and the server time zone.
 */
#include "base/calendar.h"

#include <gtest/gtest.h>

#include "support/scoped_variable.h"

namespace morvask {
namespace {

TEST(Calendar, ZoneOffsetsIncludeDaylightSaving) {
    const ManualClock june{1'749'643'200'000};
    const TimeUtils time{june};
    // POSIX zone texts count westward, so the signs turn round: `NPT-5:45` gives 5 * 3600 + 45 *
    // 60 = 20700.
    for (const auto& [name, offset] :
         {std::pair{"CET-1CEST,M3.5.0,M10.5.0", 7200}, {"EST5", -18'000}, {"NPT-5:45", 20'700}}) {
        const test::ScopedVariable zone{"TZ", name};
        EXPECT_EQ(getLocalTimeZoneOffset(), offset) << name;
    }
    EXPECT_EQ(getServerTimeZoneOffset(-5 * kSecondsPerHour, 0, 19), -5 * kSecondsPerHour);
    EXPECT_EQ(getServerTimeZoneOffset(-5 * kSecondsPerHour, 0, 20), -4 * kSecondsPerHour);
}

}  // namespace
}  // namespace morvask
