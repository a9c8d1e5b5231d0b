/*
 * Follows the activities hub from its tiles to the notices tab and on to the reader of one notice.
 * openHub reaches the window through the bound routes instead of building it, and publish puts
 * notices on the server before the hub asks for them. Tiles are compared with the list of
 * ActivityManager and notices with that of AnnounceManager. The number of requests the server has
 * counted tells what is fetched again and what is kept.
 */
#include "base/unit_conversion.h"
#include "devserver/announce/notices.h"
#include "game/activities/activity_manager.h"
#include "game/announce/announce_manager.h"
#include "protocol/announce/announce_messages.h"
#include "screens/activities/activities_routes.h"
#include "screens/activities/hub/activity_main_window.h"
#include "screens/activities/notices/notice_view.h"
#include "screens/common/routes/activities_routes.h"
#include "support/screen_test.h"

namespace morvask::test {
namespace {

class ActivitiesHub : public ScreenTest {
protected:
    // openHub relies on these routes: it opens routes::Activities and never names the window's
    // constructor.
    ActivitiesHub() { bindActivityRoutes(routeTable); }

    Handle<ActivityMainWindow> openHub() {
        open(routes::Activities{});
        runFor(1);
        const auto hubs = all<ActivityMainWindow>();
        // An ASSERT would return without a value, which GoogleTest allows only in void functions.
        // So a missing hub is reported here and an empty handle goes back to the caller.
        EXPECT_EQ(hubs.size(), 1u);
        return hubs.empty() ? Handle<ActivityMainWindow>{} : hubs.back();
    }

    void publish(const std::string& title, const std::string& body) {
        onServer([&](devserver::Context world) {
            // The same text fills all three entries, so the tests do not depend on which of them
            // is shown.
            devserver::publishNotice(world, {title, title, title}, {body, body, body});
        });
    }
};

TEST_F(ActivitiesHub, TilesFollowTheManagersOrderTwoToARow) {
    const auto hub = openHub();
    screenshot("activities/hub");
    expectReadsWell("the hub");
    const auto& open = ActivityManager::get().getOpenActList();
    const auto tiles = all<ActivityListItem>();
    ASSERT_EQ(tiles.size(), open.size());
    ASSERT_GT(tiles.size(), 6u) << "the new player's tiles scroll";

    const auto scroll = find<ScrollView>("activityList");
    // An odd last tile still takes a full row: 7 tiles make 3.5, rounded up to 4 rows. Dividing by
    // 2.0 keeps the half that an integer division would lose.
    EXPECT_EQ(scroll->getInnerContainerSize().height, std::ceil(tiles.size() / 2.0) * ActivityView::kRowHeight);
    const double top = scroll->getInnerContainerSize().height;
    for (std::size_t index = 0; index < open.size(); ++index) {
        const auto tile = find<ActivityListItem>("activity" + std::to_string(open[index]->getSid()));
        const Vec2 at = tile->getPosition();
        EXPECT_EQ(at.x, index % 2 == 0 ? ActivityView::kLeftColumn : ActivityView::kRightColumn) << index;
        // y grows upwards from the bottom of the container, so the distance from the top is the
        // full height less the tile's y and its own height. Index 3, for example, lies in the
        // right column, and 3 / 2 = 1 puts it one row height down.
        EXPECT_EQ(top - at.y - ActivityListItem::kSize.height,
                  static_cast<double>(index / 2) * ActivityView::kRowHeight)
            << index;
    }
}

TEST_F(ActivitiesHub, ATimedTileCountsDownOnTheServersClockAndAStandingOneShowsNoTime) {
    openHub();
    const auto& open = ActivityManager::get().getOpenActList();
    int timed = 0;
    for (AbstractActivityInfo* info : open) {
        const auto tile = find<ActivityListItem>("activity" + std::to_string(info->getSid()));
        // The cast gives null for a standing activity, and that alone decides whether a time label
        // is expected.
        const auto* dynamic = dynamic_cast<DynamicActivityInfo*>(info);
        EXPECT_EQ(tile->timeLabel()->isVisible(), dynamic != nullptr) << info->getSid();
        if (!dynamic) continue;
        ++timed;
        const std::string before = textOf(tile->timeLabel());
        // Two seconds are enough for at least one tick, so the text must have changed.
        runFor(2);
        EXPECT_NE(textOf(tile->timeLabel()), before) << info->getSid();
        // The label is as old as the last tick.
        const std::string shown = textOf(tile->timeLabel());
        // The time left may have passed a full second since that tick, so both the current value
        // and one second more are right.
        EXPECT_TRUE(shown.find(UnitConversion::timeCount2(dynamic->remainingSec())) != std::string::npos ||
                    shown.find(UnitConversion::timeCount2(dynamic->remainingSec() + 1)) != std::string::npos)
            << shown;
    }
    EXPECT_GT(timed, 0);
}

TEST_F(ActivitiesHub, TheCountdownIsHoursMinutesAndSecondsWithoutDays) {
    const struct {
        double seconds;
        // 3725.4 seconds are 1 hour, 2 minutes and 5 seconds, the fraction being dropped, as 0.5
        // shows with all zeros. Hours are not turned into days, so 100 stays 100 and takes three
        // digits.
        const char* shown;
    } cases[] = {{3725.4, "01:02:05"}, {0.5, "00:00:00"}, {100 * 3600, "100:00:00"}};
    for (const auto& c : cases) EXPECT_EQ(UnitConversion::timeCount2(c.seconds), c.shown) << c.seconds;
}

TEST_F(ActivitiesHub, NoticesAreFetchedOnceAHubNewestFirstAndAReaderFetchesItsTextOnce) {
    publish("Runway repairs", "The <span class='yellow24'>east</span> runway reopens at noon.");
    // Published last, so it is the newest and stands at the front of the list. The reader opened
    // further down must show this text.
    publish("Double output", "All plants produce twice as much this weekend.");
    const auto hub = openHub();
    // The notices view is not built with the hub, but on the first visit to its tab.
    EXPECT_FALSE(hub->noticeView());

    tap("Notices");
    sync();
    ASSERT_TRUE(hub->noticeView());
    EXPECT_EQ(server.count<protocol::GetAnnounceInfo>(), 1);
    const auto list = hub->noticeView()->list();
    const auto headers = AnnounceManager::get().announceBox.getShowAnnounceInfo();
    ASSERT_GE(headers.size(), 2u);
    // Taken right after the answer, while rows are still being added. Letting time pass before
    // this line would find the list complete and fail the check.
    EXPECT_LT(list->getItemCount(), static_cast<int>(headers.size())) << "rows come one after another";
    runFor(3);
    ASSERT_EQ(list->getItemCount(), static_cast<int>(headers.size()));
    EXPECT_TRUE(shows("Double output"));
    EXPECT_GT(headers.front().id, headers.back().id);
    screenshot("activities/notices");
    expectReadsWell("the notices");

    tap("Events");
    tap("Notices");
    sync();
    EXPECT_EQ(server.count<protocol::GetAnnounceInfo>(), 1) << "a second visit shows what came";

    const int newest = headers.front().id;
    tap("notice" + std::to_string(newest));
    sync();
    runFor(1);
    ASSERT_EQ(all<NoticeContentWindow>().size(), 1u);
    EXPECT_TRUE(shows("twice as much"));
    screenshot("activities/reader");
    expectReadsWell("the reader");
    all<NoticeContentWindow>().back()->close();
    runFor(1);
    // The same notice is opened a second time. The reader must come up again while the count of
    // text requests stays at 1.
    tap("notice" + std::to_string(newest));
    runFor(1);
    EXPECT_EQ(all<NoticeContentWindow>().size(), 1u);
    EXPECT_EQ(server.count<protocol::ReadAnnounceInfo>(), 1);
}

TEST_F(ActivitiesHub, ARefusedListBuildsNoViewAndTheTabAsksAgain) {
    const auto hub = openHub();
    // Queued before the tap, as the tap sends the request. It covers one request only, so the
    // second visit succeeds.
    server.next<protocol::GetAnnounceInfo>({.refusal = ReturnCode::NOT_FOUND});
    tap("Notices");
    sync();
    runFor(2);
    EXPECT_FALSE(hub->noticeView());
    // The tab has to be left and selected again, since it is the selection that asks the server.
    // The final count of 2 is the refused request and the one answered.
    hub->selectTab(ActivityMainWindow::kActivitiesTab);
    runFor(0.2);
    hub->selectTab(ActivityMainWindow::kNoticesTab);
    sync();
    EXPECT_TRUE(hub->noticeView());
    EXPECT_EQ(server.count<protocol::GetAnnounceInfo>(), 2);
}

}  // namespace
}  // namespace morvask::test
