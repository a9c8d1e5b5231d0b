/*
 * Walks the events hub and the windows behind it once for each look, which supplies the locale and
 * the screen. Every stop goes through picture, which lets the window settle, saves it under the
 * look's name and checks its texts. Windows are closed between stops, so that none covers the
 * next; those that need a further step while open are walked without fromHub.
 */
#include "engine/widgets/scroll_view.h"
#include "journeys/home_journey.h"
#include "screens/activities/sign/sign_window.h"
#include "screens/common/routes/activities_routes.h"
#include "screens/common/routes/aircraft_factory_routes.h"
#include "support/looks.h"
#include "ui/windows/window_manager.h"

namespace morvask::test {
namespace {

/// Saves the events hub and every event window in one language and height, and checks that their texts fit.
class ActivitiesGallery : public HomeJourney, public testing::WithParamInterface<Look> {
protected:
    void picture(std::string_view name) {
        runFor(1.5);
        screenshot(fmt::format("journeys/activities/{}/{}", PrintToString(GetParam()), name));
        expectReadsWell(name);
    }

    // The sid picks the row by node name, so 100 opens "activity100". The row is scrolled into
    // view first, since one outside the visible part of the list could not be tapped.
    void fromHub(int sid, std::string_view name) {
        open(routes::Activities{});
        runFor(1);
        find<ScrollView>("activityList")->reveal(*find("activity" + std::to_string(sid)));
        runFor(0.5);
        tapAndWait("activity" + std::to_string(sid));
        picture(name);
        closeAll();
    }

    void closeAll() {
        WindowManager::popAll();
        runFor(1);
    }
};

TEST_P(ActivitiesGallery, EveryTextFitsItsPlace) {
    // Set before play, so that the client starts in the look's language.
    device.locale = GetParam().locale;
    play(GetParam().screen());
    open(routes::Activities{});
    picture("hub");
    closeAll();

    open(routes::Activities{});
    runFor(1);
    tapAndWait("activity1");
    picture("sign_daily");
    // Switches the tab of the window already open, so both sign pictures come from one visit.
    all<SignWindow>().back()->selectTab(SignWindow::kContinueTab);
    picture("sign_streak");
    closeAll();

    open(routes::LuckyLottery{});
    picture("lottery");
    closeAll();

    fromHub(100, "big_wheel");
    fromHub(101, "diamond_draw");
    fromHub(103, "top_up");
    fromHub(105, "daily_top_up");
    fromHub(107, "war_games");
    fromHub(108, "arms_race");
    fromHub(2, "launch_gifts");
    fromHub(3, "level_gifts");
    fromHub(4, "growth_plan");
    fromHub(5, "first_top_up");

    // The gathering drive with one resource's goals open.
    open(routes::Activities{});
    runFor(1);
    find<ScrollView>("activityList")->reveal(*find("activity106"));
    runFor(0.5);
    tapAndWait("activity106");
    picture("gathering_drive");
    tap("collectToggle");
    picture("gathering_goals");
    closeAll();

    // The arms race leads to a hangar's production.
    open(routes::Activities{});
    runFor(1);
    find<ScrollView>("activityList")->reveal(*find("activity108"));
    runFor(0.5);
    tapAndWait("activity108");
    const auto hangar = routeOf<routes::AircraftFactory>("armsProduce");
    // Stops the test when the button carries no such route, as the next line dereferences it.
    ASSERT_TRUE(hangar);
    EXPECT_EQ(hangar->tab, routes::AircraftFactory::kProductionTab);
}

INSTANTIATE_TEST_SUITE_P(Languages, ActivitiesGallery, testing::ValuesIn(kEveryLook), lookName);

}  // namespace
}  // namespace morvask::test
