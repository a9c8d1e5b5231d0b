/*
 * Checks the activity windows that open from the hub's tiles: tier lists for recharging and for
 * attacks, and the rapid development page with its shortcuts. Progress is made on the server
 * through onServer before the hub opens, so the windows are judged by what they receive and not by
 * values planted in the client. Claims go through the row's button, and the result is read back as
 * the list of row states.
 */
#include "devserver/activities/progress.h"
#include "devserver/activities/schedule.h"
#include "protocol/activities/dynamic_messages.h"
#include "screens/activities/activities_routes.h"
#include "screens/activities/hub/activity_main_window.h"
#include "screens/activities/rapid/rapid_development_window.h"
#include "screens/activities/tiers/tier_reward_window.h"
#include "screens/common/popup_test.h"
#include "screens/common/routes/activities_routes.h"
#include "screens/common/routes/aircraft_factory_routes.h"
#include "screens/common/routes/buildings_routes.h"
#include "screens/common/routes/warehouse_routes.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_alter.h"

namespace morvask::test {
namespace {

using TierState = TierRewardItem::State;

class TierWindowsTest : public PopupTest {
protected:
    TierWindowsTest() { bindActivityRoutes(routeTable); }

    // Goes the player's way, through the tile named after the activity's number. It reports a
    // wrong window count with EXPECT because a googletest ASSERT cannot be used in a function that
    // returns a value; if nothing opened, the caller gets an empty handle.
    template <class Window>
    Handle<Window> openFromHub(int sid) {
        open(routes::Activities{});
        runFor(1);
        tap("activity" + std::to_string(sid));
        sync();
        runFor(1);
        const auto windows = all<Window>();
        EXPECT_EQ(windows.size(), 1u) << sid;
        return windows.empty() ? Handle<Window>{} : windows.back();
    }

    // Gathers rows across the whole screen, so it gives one window's tiers only while a single
    // tier window is open.
    std::vector<TierState> states() const {
        std::vector<TierState> shown;
        for (const auto& row : all<TierRewardItem>()) shown.push_back(row->state());
        return shown;
    }
};

TEST_F(TierWindowsTest, ARechargeTierIsClaimedOnceItsGoalIsReachedAndOnlyItsRowChanges) {
    onServer([](devserver::Context player) { devserver::countRecharge(player, 600); });
    const auto window = openFromHub<TierRewardWindow>(103);
    screenshot("activities/cumulative_recharge");
    expectReadsWell("the cumulative recharge");
    // A recharge of 600 covers the first two tiers; the third asks for 2000 and stays locked with
    // those above it.
    EXPECT_EQ(states(), (std::vector{TierState::Claimable, TierState::Claimable, TierState::Locked, TierState::Locked,
                                     TierState::Locked}));
    EXPECT_TRUE(find<TierRewardItem>("tier1")->shining());
    // A locked row keeps its button and disables it, so the button's state is checked and not its
    // presence.
    EXPECT_FALSE(find<TierRewardItem>("tier3")->button()->isEnabled());
    EXPECT_EQ(textOf(find<TierRewardItem>("tier3")->child("tierProgress")), "600/2000") << "plain numbers";

    // Takes the second tier while the first is still open, which shows that tiers need not be
    // claimed in order and that a claim leaves the other rows alone.
    tap(find<TierRewardItem>("tier2")->button());
    rest();
    EXPECT_EQ(server.count<protocol::JoinDynamic<protocol::TierClaim>>(), 1);
    EXPECT_EQ(all<MUIAlter_noTitle>().size(), 1u);
    closePopups();
    EXPECT_EQ(states(), (std::vector{TierState::Claimable, TierState::Claimed, TierState::Locked, TierState::Locked,
                                     TierState::Locked}));
    EXPECT_FALSE(find<TierRewardItem>("tier2")->shining());
    EXPECT_TRUE(find<TierRewardItem>("tier2")->checkMark()->isVisible());

    server.next<protocol::JoinDynamic<protocol::TierClaim>>({.refusal = ReturnCode::ALREADY_CLAIMED});
    tap(find<TierRewardItem>("tier1")->button());
    rest();
    // The earlier award pop-up was closed above, so an empty list here means that the refusal
    // brought no award.
    EXPECT_TRUE(all<MUIAlter_noTitle>().empty());
    EXPECT_EQ(find<TierRewardItem>("tier1")->state(), TierState::Claimable) << "a refusal changes nothing";
    closePopups();
}

TEST_F(TierWindowsTest, TheGameOfWarCountsAttacksAndEachWindowClosesWithItsOwnRound) {
    // Three attacks meet the first goal exactly, 3/3, so this also checks that reaching a goal is
    // enough without passing it.
    for (int attack = 0; attack < 3; ++attack)
        onServer([](devserver::Context player) { devserver::countAttack(player); });
    const auto window = openFromHub<TierRewardWindow>(107);
    screenshot("activities/game_of_war");
    expectReadsWell("the game of war");
    // Stops the test here if there are no rows, because front on an empty vector is undefined.
    ASSERT_FALSE(states().empty());
    EXPECT_EQ(states().front(), TierState::Claimable);
    EXPECT_EQ(states().at(1), TierState::Locked);
    EXPECT_EQ(textOf(find<TierRewardItem>("tier1")->child("tierHeading")), "Attacks: 3/3");

    // The round ends on the server while the window is open. The test never closes the window
    // itself, so its disappearance must come from the server's news.
    onServer([](devserver::Context world) { devserver::closeActivity(world, 107); });
    sync();
    runFor(1);
    EXPECT_TRUE(all<TierRewardWindow>().empty());
}

TEST_F(TierWindowsTest, RapidDevelopmentLeadsToTheQueuesTheHangarAndTheResearchList) {
    // The bound routes write here by reference instead of opening windows, so the list has to
    // outlive the taps. Each entry records the target with its location and tab, which lets one
    // comparison check the destinations and their order.
    std::vector<std::string> opened;
    routeTable.bind<routes::Warehouse>(
        [&](const routes::Warehouse& route) { opened.push_back("warehouse" + std::to_string(route.tab)); });
    routeTable.bind<routes::AircraftFactory>([&](const routes::AircraftFactory& route) {
        opened.push_back("factory" + std::to_string(route.location) + "/" + std::to_string(route.tab));
    });
    routeTable.bind<routes::Building>([&](const routes::Building& route) {
        opened.push_back("building" + std::to_string(route.location) + "/" + std::to_string(route.tab));
    });
    // This activity is opened explicitly, and before the hub is, so that its tile is there to tap.
    onServer([](devserver::Context world) { devserver::openActivity(world, 104); });
    sync();
    openFromHub<RapidDevelopmentWindow>(104);
    screenshot("activities/rapid_development");
    expectReadsWell("the rapid development");
    // The go button is looked up inside its own shortcut because the three share that name.
    for (int tag = 1; tag <= 3; ++tag) tap(find("shortcut" + std::to_string(tag))->child("go"));
    EXPECT_EQ(opened, (std::vector<std::string>{"warehouse3", "factory2/2", "building4/2"}));
}

}  // namespace
}  // namespace morvask::test
