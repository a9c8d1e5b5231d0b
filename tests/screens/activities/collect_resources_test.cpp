/*
 * Drives the collect-resources window from gathered amounts on the server to claimed goals on
 * screen. The tests gather before opening the window, so the amounts arrive with its data. Rows
 * open and close with an animation, and the goal helpers read the panel of an open row, which is
 * why most steps toggle one row, look, and close it again. The last test runs a second instance of
 * the activity beside the first and checks that their records stay apart.
 */
#include "devserver/activities/progress.h"
#include "devserver/activities/schedule.h"
#include "game/activities/activity_manager.h"
#include "protocol/activities/dynamic_messages.h"
#include "screens/activities/activities_routes.h"
#include "screens/activities/collect/collect_resource_window.h"
#include "screens/activities/hub/activity_main_window.h"
#include "screens/common/popup_test.h"
#include "screens/common/routes/activities_routes.h"
#include "ui/buttons/button.h"
#include "ui/lists/mui_list_tree.h"
#include "ui/popups/mui_alter.h"

namespace morvask::test {
namespace {

using State = CollectResoucreOpenItem::State;
using enum CollectResoucreOpenItem::State;

class CollectResourcesTest : public PopupTest {
protected:
    CollectResourcesTest() { bindActivityRoutes(routeTable); }

    Handle<CollectResouceWindow> openFromHub(int sid) {
        open(routes::Activities{});
        runFor(1);
        find<ScrollView>("activityList")->reveal(*find("activity" + std::to_string(sid)));
        runFor(0.5);
        tap("activity" + std::to_string(sid));
        sync();
        runFor(1);
        const auto windows = all<CollectResouceWindow>();
        // A failed expectation does not end the test, so the return below still has to cope with
        // an empty list.
        EXPECT_EQ(windows.size(), 1u) << sid;
        return windows.empty() ? Handle<CollectResouceWindow>{} : windows.back();
    }

    Handle<CollectResoucreListItem> row(ResourceId kind) const {
        return find<CollectResoucreListItem>("collect" + std::to_string(static_cast<int>(kind)));
    }

    // The second lets the animation end; before that the row is still in its Opening or Closing
    // state and its panel may not match the picture.
    void toggle(ResourceId kind) {
        tap(row(kind)->toggle());
        runFor(1);
    }

    /// The goals of the one open row.
    std::vector<State> goals() const {
        // Exactly one row may be open here. With none the result is empty, which differs from the
        // four states a test expects; with two the expectation fails and the last panel is read.
        const auto panels = all<CollectResoucreOpenItem>();
        EXPECT_EQ(panels.size(), 1u);
        std::vector<State> shown;
        if (panels.empty()) return shown;
        // Tiers count from 0 here and in button(), while the child names count from 1: state(0)
        // belongs to "amount1" and "claimed1".
        for (int tier = 0; tier < 4; ++tier) shown.push_back(panels.back()->state(tier));
        return shown;
    }

    // A row must be open, since back() needs a list that is not empty.
    Handle<CollectResoucreOpenItem> panel() const { return all<CollectResoucreOpenItem>().back(); }

    void gather(ResourceId kind, int amount) {
        onServer([=](devserver::Context player) { devserver::countCollected(player, {{kind, amount}}); });
    }
};

TEST_F(CollectResourcesTest, AGoalIsClaimedOnceItsAmountIsGatheredAndOnlyItsResourceChanges) {
    // The first goal is 5,000,000: money meets it exactly, steel is one short, and oil is far
    // enough below to be shown in thousands.
    gather(ResourceId::Money, 5'000'000);
    gather(ResourceId::Steel, 4'999'999);
    gather(ResourceId::Oil, 1'500);
    openFromHub(106);
    screenshot("activities/collect_resources");
    expectReadsWell("the resource rows");
    EXPECT_EQ(textOf(row(ResourceId::Money)->child("collectCount")), "Gold  Goals claimed: 0/4");
    EXPECT_TRUE(all<CollectResoucreOpenItem>().empty()) << "every row starts closed";

    toggle(ResourceId::Steel);
    EXPECT_EQ(row(ResourceId::Steel)->openTag(), CollectResoucreListItem::kOpenTag);
    EXPECT_EQ(goals(), (std::vector{Locked, Locked, Locked, Locked}));
    // 4,999,999 is 4.999999M. Rounded to two places it would read 5.00M, a full amount on a goal
    // that is still locked.
    EXPECT_EQ(textOf(panel()->child("amount1")), "Gathered: 4.99M/5.00M") << "cut, never rounded up";
    tap(panel()->button(1));
    rest();
    EXPECT_TRUE(shows("Not done yet")) << "a goal not reached says what it gives";
    // The tap on a locked goal is answered on the client, so no claim has reached the server yet.
    EXPECT_EQ(server.count<protocol::JoinDynamic<protocol::TierClaim>>(), 0);
    closePopups();
    // Steel is closed before another row opens, because goals() and panel() count on a single open
    // panel.
    toggle(ResourceId::Steel);
    EXPECT_EQ(row(ResourceId::Steel)->openTag(), CollectResoucreListItem::kClosedTag);

    toggle(ResourceId::Oil);
    EXPECT_EQ(textOf(panel()->child("amount1")), "Gathered: 1.50K/5.00M");
    toggle(ResourceId::Oil);

    toggle(ResourceId::Money);
    screenshot("activities/collect_resources_open");
    expectReadsWell("the goals of gold");
    EXPECT_EQ(goals(), (std::vector{Claimable, Locked, Locked, Locked})) << "5,000,000 reaches the first goal";
    tap(panel()->button(0));
    rest();
    // The first claim of the whole test: the count was still 0 after the locked goal was tapped.
    EXPECT_EQ(server.count<protocol::JoinDynamic<protocol::TierClaim>>(), 1);
    EXPECT_EQ(all<MUIAlter_noTitle>().size(), 1u);
    closePopups();
    EXPECT_EQ(goals(), (std::vector{Claimed, Locked, Locked, Locked}));
    // On a claimed goal the amount gives way to the claimed mark.
    EXPECT_FALSE(panel()->child("amount1")->isVisible());
    EXPECT_TRUE(panel()->child("claimed1")->isVisible());
    EXPECT_EQ(textOf(row(ResourceId::Money)->child("collectCount")), "Gold  Goals claimed: 1/4");
    EXPECT_EQ(textOf(row(ResourceId::Steel)->child("collectCount")), "Iron  Goals claimed: 0/4");

    // Closed and opened again, the panel is built anew from the record's marks.
    toggle(ResourceId::Money);
    EXPECT_TRUE(all<CollectResoucreOpenItem>().empty());
    toggle(ResourceId::Money);
    EXPECT_EQ(goals(), (std::vector{Claimed, Locked, Locked, Locked}));
}

TEST_F(CollectResourcesTest, ARefusedClaimLeavesTheGoalClaimable) {
    // Twenty million reaches the first two goals and not the third, so the refused goal has a
    // claimable neighbour that must not change either.
    gather(ResourceId::Titanium, 20'000'000);
    openFromHub(106);
    toggle(ResourceId::Titanium);
    EXPECT_EQ(goals(), (std::vector{Claimable, Claimable, Locked, Locked}));
    // The refusal has to be queued before the tap, as it applies to the next claim the server
    // receives.
    server.next<protocol::JoinDynamic<protocol::TierClaim>>({.refusal = ReturnCode::ALREADY_CLAIMED});
    tap(panel()->button(1));
    rest();
    EXPECT_TRUE(all<MUIAlter_noTitle>().empty());
    EXPECT_EQ(goals(), (std::vector{Claimable, Claimable, Locked, Locked}));
    closePopups();
}

TEST_F(CollectResourcesTest, ATapOnARowThatIsStillOpeningClosesItAndThePictureFollowsEveryTap) {
    openFromHub(106);
    // The row itself is tapped instead of calling toggle(), whose one-second wait would let the
    // opening finish; 0.1 s catches it halfway.
    tap(row(ResourceId::Oil));
    runFor(0.1);
    EXPECT_EQ(row(ResourceId::Oil)->node()->getState(), RootNode::State::Opening);
    // No time passes between this tap and the checks, so both the state and the tag have to turn
    // at once, not when the animation ends.
    tap(row(ResourceId::Oil));
    EXPECT_EQ(row(ResourceId::Oil)->node()->getState(), RootNode::State::Closing);
    EXPECT_EQ(row(ResourceId::Oil)->openTag(), CollectResoucreListItem::kClosedTag);
    runFor(1);
    EXPECT_TRUE(all<CollectResoucreOpenItem>().empty());

    toggle(ResourceId::Money);
    toggle(ResourceId::Oil);
    EXPECT_EQ(all<CollectResoucreOpenItem>().size(), 2u) << "rows open on their own";
}

TEST_F(CollectResourcesTest, TheSecondInstanceClaimsWithItsOwnSidAndClosesWithItsRound) {
    // The second instance is opened on the server and synced first, so that it is running when the
    // money is counted and its row is in the hub.
    onServer([](devserver::Context world) { devserver::openActivity(world, 206); });
    sync();
    gather(ResourceId::Money, 5'000'000);
    const auto window = openFromHub(206);
    ASSERT_TRUE(window);
    // The addresses are compared, not the contents: the window must work on the second instance's
    // own record and not on a copy or on the first.
    EXPECT_EQ(&window->info(), &ActivityManager::get().collectResourceInfo2);
    toggle(ResourceId::Money);
    tap(panel()->button(0));
    rest();
    closePopups();
    int claimedIn206 = 0;
    int claimedIn106 = 0;
    onServer([&](devserver::Context player) {
        // Button 0 claims the first goal, which the server's marks number 1. Asking for that mark
        // in both tallies shows which sid the claim carried.
        claimedIn206 = devserver::tallyOf(player, 206).claimed.get(1);
        claimedIn106 = devserver::tallyOf(player, 106).claimed.get(1);
    });
    EXPECT_EQ(claimedIn206, 1);
    EXPECT_EQ(claimedIn106, 0);
    // The first instance's record on the client still holds no money, so filling the second did
    // not spill over.
    EXPECT_EQ(ActivityManager::get().collectResourceInfo.getTaskNum(ResourceId::Money), 0);

    // When the round ends on the server the window goes by itself; the test never closes it.
    onServer([](devserver::Context world) { devserver::closeActivity(world, 206); });
    sync();
    runFor(1);
    EXPECT_TRUE(all<CollectResouceWindow>().empty());
}

}  // namespace
}  // namespace morvask::test
