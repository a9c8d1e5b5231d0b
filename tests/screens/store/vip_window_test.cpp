/*
 * Opens the VIP window at chosen levels and points and checks its header, its points bar and its
 * list of level rows. The tests write the player on the development server first, open the window,
 * and let time run until the rows, which come over time, are in. The push of extra points and the
 * early close instead act on a window that already stands open.
 */
#include "screens/store/vip_window.h"
#include "game/player/user_info.h"
#include "protocol/player/player_pushes.h"
#include "screens/common/vip_points_bar.h"
#include "screens/store/store_routes.h"
#include "support/screen_test.h"

namespace morvask::test {
namespace {

constexpr double kAllRowsAdded = 1.5;

class VipWindowTest : public ScreenTest {
protected:
    VipWindowTest() { bindStoreRoutes(routeTable); }

    void openAt(int level, std::int64_t points) {
        // The profile is written before the window opens, because the rows and their locks are
        // built from it and are not built again when the level changes later.
        given([&](devserver::Player& player) {
            player.profile().vipLevel = level;
            player.profile().vipPoint = points;
        });
        openWindow<VIPWindow>();
        runFor(kAllRowsAdded);
    }

    double filled() const { return all<VipPointsBar>().at(0)->filled(); }
};

TEST_F(VipWindowTest, TheHeaderShowsWhatTheNextLevelTakesAndTheRowsComeOneByOne) {
    given([](devserver::Player& player) { player.profile().vipPoint = 10; });
    openWindow<VIPWindow>();
    EXPECT_TRUE(findAll("vipLevel12").empty()) << "the rows are added one by one";
    runFor(kAllRowsAdded);
    screenshot("store/vip_level0");

    EXPECT_EQ(textOf("vipPoints"), "10/15");
    // The bar counts in percent: 10 points of 15 make 66.67, which is why the check allows a small
    // tolerance.
    EXPECT_NEAR(filled(), 100.0 * 10 / 15, 0.01);
    EXPECT_EQ(textOf("vipStillNeeded"), "5 more VIP points to reach VIP 1");
    EXPECT_EQ(textOf(find("vipLevel0")->child("privileges")),
              "Building queues: 2\nResearch queues: 1\nEnergy purchases a day: 1\nSquads out at once: 3\n"
              "Arena challenge purchases a day: 2\nAlliance donations a day: 1\nFormations to save: 1\n"
              "Free speed-up for the last 180 s");
    for (const char* row : {"vipLevel11", "vipLevel12"}) EXPECT_TRUE(find(row)->child("locked")) << row;
}

TEST_F(VipWindowTest, NoLevelIsLockedFromVipTenAndTheTopLevelHidesItsHints) {
    openAt(10, 0);
    EXPECT_EQ(findAll("locked").size(), 0U);
    // Thirteen rows, because the list starts at level 0 and ends at level 12.
    EXPECT_EQ(findAll("privileges").size(), 13U);

    // A level above the table's top reads the top row.
    for (const int level : {12, 13}) {
        SCOPED_TRACE(level);
        openAt(level, 100);
        EXPECT_EQ(textOf("vipLevel"), std::to_string(level));
        EXPECT_TRUE(findAll("vipStillNeeded").empty());
        EXPECT_EQ(textOf("vipPoints"), "100/4800000");
        EXPECT_EQ(findAll("privileges").size(), 13U);
    }
}

TEST_F(VipWindowTest, PointsBeyondTheNeedFillTheBarAndNeedNothingMore) {
    openAt(1, 0);
    // Each request settles the level, so only a push can leave the points above the need.
    server.push(playerId(), protocol::VipPush{.vipLevel = 1, .vipPoint = 1000});
    sync();
    // The push says level 1, yet the client settles at 2. The 1000 points also cover the need for
    // VIP 3, so the bar stops at 100 and the hint at 0 instead of passing them.
    EXPECT_EQ(UserInfo::get().vipLevel, 2);
    EXPECT_EQ(filled(), 100);
    EXPECT_EQ(textOf("vipStillNeeded"), "0 more VIP points to reach VIP 3");
    EXPECT_TRUE(find("vipLevel11")->child("locked")) << "the list is not built again";
}

TEST_F(VipWindowTest, LeavingBeforeTheRowsAreAllInStopsTheFill) {
    const auto window = openWindow<VIPWindow>();
    // Before the first row reaches past the view, after which the rest come at once.
    runFor(0.15);
    window->close();
    runFor(kAllRowsAdded);
    EXPECT_TRUE(findAll("vipLevel12").empty());
}

}  // namespace
}  // namespace morvask::test
