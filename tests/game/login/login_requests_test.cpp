#include "game/login/login_requests.h"

#include "base/calendar.h"
#include "services/game_utils.h"
#include "support/game_test.h"
#include "support/scoped_variable.h"

namespace morvask {
namespace {

using LoginClock = test::GameTest;

TEST_F(LoginClock, TheDeviceShowsTheServersWallClock) {
    constexpr Seconds kNoonUtc = kStartMillis / 1000;
    struct Case {
        const char* deviceZone;
        int serverZone;
        int serverHour;
        int shiftHours;
    };
    for (const auto& [deviceZone, serverZone, serverHour, shiftHours] :
         {Case{"UTC0", 8, 20, 8}, {"UTC0", 8, 21, 9}, {"EAST-8", 8, 20, 0}, {"EAST-8", -5, 7, -13}}) {
        SCOPED_TRACE(fmt::format("device {}, server {} at {} h", deviceZone, serverZone, serverHour));
        const test::ScopedVariable zone{"TZ", deviceZone};
        // An outdated client sets its clock too, and reads no player.
        EXPECT_FALSE(LoginDataDecoder::decode({serverZone, serverHour, kNoonUtc, "99"}));
        EXPECT_EQ(GameUtils::modifyTimeZone(0), shiftHours * kSecondsPerHour);
        EXPECT_EQ(formatTime("%H:%M", TimeUtils::getSyncMillis() / 1000), fmt::format("{:02}:00", serverHour));
    }
}

}  // namespace
}  // namespace morvask
