/*
 * Tests what the client takes from a login's data: the server's clock and day, and whether an
 * update is called for, along with the texts shown for error codes. LoginDataDecoder sets the time
 * shift that the clock functions then use, so the tests decode first and read the time afterwards.
 * The device's zone comes from TZ, which is set for the length of one case.
 */
#include "game/login/login_requests.h"

#include "base/calendar.h"
#include "base/unit_conversion.h"
#include "game/connection/return_to_login.h"
#include "game/error_code.h"
#include "services/cfg.h"
#include "services/game_utils.h"
#include "services/language.h"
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
    // The shift is the server's stated hour less the device's. At noon UTC a device in UTC0 shows
    // 12, so hour 20 gives 8, and hour 21 gives 9 although the zone is still 8: the hour decides.
    // The sign in TZ is reversed, so EAST-8 lies ahead of UTC and shows 20; hour 7 then gives -13.
    for (const auto& [deviceZone, serverZone, serverHour, shiftHours] :
         {Case{"UTC0", 8, 20, 8}, {"UTC0", 8, 21, 9}, {"EAST-8", 8, 20, 0}, {"EAST-8", -5, 7, -13}}) {
        SCOPED_TRACE(fmt::format("device {}, server {} at {} h", deviceZone, serverZone, serverHour));
        const test::ScopedVariable zone{"TZ", deviceZone};
        // An outdated client sets its clock too, and reads no player.
        EXPECT_FALSE(LoginDataDecoder::decode({serverZone, serverHour, kNoonUtc, "99"}));
        EXPECT_EQ(GameUtils::modifyTimeZone(0), shiftHours * kSecondsPerHour);
        EXPECT_EQ(formatTime("%H:%M", static_cast<Seconds>(TimeUtils::getSyncSeconds())),
                  fmt::format("{:02}:00", serverHour));
    }
}

TEST_F(LoginClock, TodayTurnsWithTheServersDayWhateverTheDevicesClockAndCalendar) {
    // 29 March 2025, 23:30 UTC: an hour and a half before central Europe moves its clocks on.
    constexpr Seconds kBeforeMidnight = 1'743'291'000;
    const struct {
        const char* deviceZone;
        Seconds deviceAhead;
    } cases[] = {
        {"UTC0", 0},
        {"WEST+5", -6 * kSecondsPerHour},
        {"EAST-8", 3 * kSecondsPerHour},
        // The device's clock, hours ahead, already shows summer time, which the server's night does not have yet.
        {"CET-1CEST,M3.5.0,M10.5.0/3", 4 * kSecondsPerHour},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(fmt::format("device {}, {} s ahead", c.deviceZone, c.deviceAhead));
        const test::ScopedVariable zone{"TZ", c.deviceZone};
        // The clock runs on from case to case, so the step is worked out from where it stands and
        // may be negative: the first case ends 2 hours on, and the second, 6 hours behind, starts
        // with a step of -8 hours.
        clock.advance(static_cast<double>(kBeforeMidnight + c.deviceAhead) - static_cast<double>(clock.now()) / 1000);
        LoginDataDecoder::decode({0, 23, kBeforeMidnight, "99"});
        Seconds passed = 0;
        for (const Seconds later : {0, 29 * kSecondsPerMinute, 31 * kSecondsPerMinute, 2 * kSecondsPerHour}) {
            // Only the difference to the last moment is advanced: 0, 29, 2 and 89 minutes. The
            // server's clock then shows 23:30, 23:59, 00:01 and 01:30, so the day must turn
            // between the second and the third.
            clock.advance(static_cast<double>(later - std::exchange(passed, later)));
            EXPECT_EQ(UnitConversion::getYday(), toUtcCalendar(kBeforeMidnight + later).yday) << later << " s on";
        }
    }
}

TEST_F(LoginClock, OnlyANewerVersionInAnyLevelCallsForAnUpdate) {
    // Built on the running version, so the cases hold for any release. A missing level counts as
    // zero, which makes an added .0 equal and an added .1 newer.
    const std::string running = CFG::get().getVersion();
    for (const auto& [announced, isNewer] : {std::pair{running, false},
                                             {running + ".0", false},
                                             {running + ".1", true},
                                             {std::string{}, false},
                                             {std::string{"   "}, false},
                                             {std::string{"0.9"}, false},
                                             {std::string{"99"}, true}}) {
        EXPECT_EQ(ReloginUpdateCheck::isHasUpdate(announced), isNewer) << '"' << announced << '"';
    }
}

TEST_F(LoginClock, ACodeWithoutATextOfItsOwnSaysSomethingWentWrong) {
    for (const auto& [code, key] : {std::pair{0, "er255"},
                                    {53, "er255"},
                                    {99, "er255"},
                                    {52, "er52"},
                                    {54, "er54"},
                                    {100, "er100"},
                                    {255, "er255"}}) {
        EXPECT_EQ(ErrorCode::getErrInfo(static_cast<ReturnCode>(code)), Language::get(key)) << code;
    }
    // Without this, the loop above would also pass if every key gave the same text.
    EXPECT_NE(Language::get("er54"), Language::get("er255"));
}

}  // namespace
}  // namespace morvask
