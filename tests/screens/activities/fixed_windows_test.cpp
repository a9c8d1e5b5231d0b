/*
 * Covers the activity windows built from a list of reward rows: level packages, opening gifts, the
 * growth plan and the first top-up. Each test prepares the player on the server, opens the window
 * from the hub, and compares the rows' states with what level, account age or purchases allow.
 * Claims go through a row's button, and a refused claim must leave the row as it was. Claimed rows
 * are prepared as bits counted from 0, while the row names count from 1, so bit 5 belongs to the
 * sixth row.
 */
#include "base/calendar.h"
#include "devserver/store/purchases.h"
#include "engine/widgets/list_view.h"
#include "game/activities/activity_manager.h"
#include "game/player/user_info.h"
#include "game/states/mark_states.h"
#include "protocol/activities/fixed_messages.h"
#include "rules/activities/activity_rules.h"
#include "screens/activities/activities_routes.h"
#include "screens/activities/fixed/fixed_activity_windows.h"
#include "screens/activities/hub/activity_main_window.h"
#include "screens/common/popup_test.h"
#include "screens/common/routes/activities_routes.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_alter.h"

namespace morvask::test {
namespace {

using protocol::StateKey;
using State = FixedRewardItem::State;
using enum FixedRewardItem::State;

class FixedWindowsTest : public PopupTest {
protected:
    FixedWindowsTest() { bindActivityRoutes(routeTable); }

    template <class Window>
    Handle<Window> openFromHub(int sid) {
        open(routes::Activities{});
        runFor(1);
        // Only a visible row can be tapped, so the list is scrolled to it first and left to
        // settle.
        find<ScrollView>("activityList")->reveal(*find("activity" + std::to_string(sid)));
        runFor(0.5);
        tap("activity" + std::to_string(sid));
        sync();
        runFor(1);
        const auto windows = all<Window>();
        EXPECT_EQ(windows.size(), 1u) << sid;
        return windows.empty() ? Handle<Window>{} : windows.back();
    }

    // The index is one less than the number in the row's name: states().at(3) is "package4".
    std::vector<State> states() const {
        std::vector<State> shown;
        for (const auto& row : all<FixedRewardItem>()) shown.push_back(row->state());
        return shown;
    }

    Handle<FixedRewardItem> row(const std::string& name) const { return find<FixedRewardItem>(name); }

    /// The distance from the list's top edge to the row's.
    static double belowListTop(const Handle<FixedActivityWindow>& window, const Handle<FixedRewardItem>& row) {
        // World y grows upwards, so the result is 0 for a row right at the top edge and positive
        // for one further down.
        return window->list()->getWorldBox().top() - row->getWorldBox().top();
    }

    std::size_t awardsShown() const { return all<MUIAlter_noTitle>().size(); }
};

TEST_F(FixedWindowsTest, LevelPackagesOpenAtTheFirstClaimableAndClaimEachOnce) {
    // The three lowest bits mark packages 1 to 3 as claimed, and level 60 is enough for all
    // twelve, which makes package 4 the first one to claim.
    given([](devserver::Player& player) {
        player.profile().level = 60;
        player.states().setBits(StateKey::LevelGifts, 0b111);
    });
    const auto window = openFromHub<GradePackageWindow>(3);
    runFor(0.5);
    screenshot("activities/level_packages");
    expectReadsWell("the level packages");
    ASSERT_EQ(states().size(), 12u);
    EXPECT_EQ(states().at(2), Claimed);
    EXPECT_EQ(states().at(3), Claimable);
    EXPECT_NEAR(belowListTop(window, row("package4")), 0, 1) << "package 4 at the top";
    EXPECT_TRUE(row("package4")->shining());
    // A claimed row swaps its button for a check mark.
    EXPECT_FALSE(row("package3")->button()->isVisible());
    EXPECT_TRUE(row("package3")->checkMark()->isVisible());

    tap(row("package4")->button());
    rest();
    EXPECT_EQ(server.count<protocol::GetGradePackageAward>(), 1);
    EXPECT_EQ(awardsShown(), 1u);
    closePopups();
    EXPECT_EQ(row("package4")->state(), Claimed);
    EXPECT_FALSE(row("package4")->shining());

    // The client believes the level is enough and sends the claim; the refusal comes from the
    // server, so the row may change only on a good reply.
    server.next<protocol::GetGradePackageAward>({.refusal = ReturnCode::PLAYER_LEVEL_TOO_LOW});
    tap(row("package5")->button());
    rest();
    EXPECT_EQ(awardsShown(), 0u);
    EXPECT_EQ(row("package5")->state(), Claimable) << "a refusal changes nothing";
    closePopups();
}

TEST_F(FixedWindowsTest, PackagesAboveThePlayersLevelAreLockedAndTheLevelItselfIsEnough) {
    given([](devserver::Player& player) { player.profile().level = 10; });
    const auto window = openFromHub<GradePackageWindow>(3);
    runFor(0.5);
    // Ten meets the second package's level exactly. A strict comparison would leave that row
    // locked.
    EXPECT_EQ(states(), (std::vector{Claimable, Claimable, Locked, Locked, Locked, Locked, Locked, Locked, Locked,
                                     Locked, Locked, Locked}))
        << "level 10 reaches the package of level 10";
    EXPECT_FALSE(row("package3")->button()->isEnabled());
    EXPECT_NEAR(belowListTop(window, row("package1")), 0, 1);
}

TEST_F(FixedWindowsTest, TheLastClaimableLevelPackageIsScrolledToTheEnd) {
    // One less than bit 11 sets the eleven bits below it: packages 1 to 11 are claimed and only
    // package 12 is left.
    given([](devserver::Player& player) {
        player.profile().level = 60;
        player.states().setBits(StateKey::LevelGifts, claimBit(11) - 1);
    });
    const auto window = openFromHub<GradePackageWindow>(3);
    runFor(0.5);
    // The last row cannot be brought to the top, as nothing follows it to fill the list. The lower
    // edges are compared instead.
    EXPECT_NEAR(window->list()->getWorldBox().y, row("package12")->getWorldBox().y, 1) << "as far as the list scrolls";

    tap(row("package12")->button());
    rest();
    EXPECT_TRUE(all<GradePackageWindow>().empty()) << "the last claim closes the window";
    EXPECT_EQ(awardsShown(), 1u) << "and its award shows over the hub";
    EXPECT_FALSE(all<ActivityMainWindow>().empty());
    closePopups();
    // With nothing left to claim the activity also counts as closed, not just its window.
    EXPECT_FALSE(ActivityManager::get().gradePackageInfo.getOpenValue());
}

TEST_F(FixedWindowsTest, OpeningGiftsFollowTheDaysSinceTheAccountWasMade) {
    // The account is made two days older, which makes today day 3, since the first day counts as
    // 1. The marks say that day 1 and day 6 are claimed, although day 6 has not come yet.
    given([](devserver::Player& player) {
        player.profile().createTime -= 2 * kSecondsPerDay;
        player.states().setBits(StateKey::OpeningGifts, 0b1 | claimBit(5));
    });
    const auto window = openFromHub<OpenServerWindow>(2);
    runFor(0.5);
    screenshot("activities/opening_gifts");
    expectReadsWell("the opening gifts");
    ASSERT_EQ(states().size(), 15u);
    EXPECT_EQ(states().at(0), Claimed);
    EXPECT_EQ(states().at(1), Claimable);
    EXPECT_EQ(states().at(2), Claimable) << "day 3 on the second day after";
    EXPECT_EQ(states().at(3), Locked);
    EXPECT_EQ(states().at(5), Locked) << "a day not reached is locked whatever its mark";
    EXPECT_NEAR(belowListTop(window, row("day2")), 0, 1);

    // Day 2 is still unclaimed, so this also shows that days need not be claimed in order.
    tap(row("day3")->button());
    rest();
    EXPECT_EQ(server.count<protocol::GetOpenServerAward>(), 1);
    EXPECT_EQ(awardsShown(), 1u);
    closePopups();
    EXPECT_EQ(row("day3")->state(), Claimed);
}

// Adds a player whose level stays at 20, enough for the first three steps of the plan, while VIP
// level and gems vary.
class GrowthPlanTest : public FixedWindowsTest {
protected:
    void givenVip(int vipLevel, int gems) {
        given([=](devserver::Player& player) {
            player.profile().level = 20;
            player.profile().vipLevel = vipLevel;
            player.profile().gems = gems;
            // Every price question switched off: the plan asks all the same.
            player.states().set(StateKey::PaySwitches, static_cast<int>(claimBit(11) - 1));
        });
    }
};

TEST_F(GrowthPlanTest, BelowVipThreeOnlyAToastAnswers) {
    // The gems would be plenty for the plan, so only the VIP level can be the reason for the
    // refusal.
    givenVip(2, 5000);
    openFromHub<GrowthPlanWindow>(4);
    tap("buyPlan");
    rest();
    EXPECT_TRUE(shows(Language::get("uc436")));
    EXPECT_TRUE(all<MUIAlter>().empty()) << "no question follows";
    EXPECT_EQ(server.count<protocol::BuyGrowthPlan>(), 0);
}

TEST_F(GrowthPlanTest, ShortOfDiamondsTheQuestionLeadsToTheStore) {
    // VIP 3 is just enough and the balance is one diamond short, 997 of 998.
    givenVip(3, kGrowthPlanPrice - 1);
    openFromHub<GrowthPlanWindow>(4);
    tap("buyPlan");
    rest();
    // The price question comes first even without the diamonds; the shortage shows only after the
    // player agrees, and before any request is sent.
    ASSERT_TRUE(shows("Buy the Growth Plan for 998 diamonds?"));
    choose("uiConfirmButton");
    EXPECT_EQ(server.count<protocol::BuyGrowthPlan>(), 0);
    ASSERT_TRUE(hasPopup()) << "the offer of the store";
    choose("uiConfirmButton");
    // The second confirmation accepts the offer and leads to the store exactly once.
    EXPECT_EQ(storeVisits, 1);
}

TEST_F(GrowthPlanTest, BoughtTheRowsReachedBecomeClaimableAndEachTapAsksAgain) {
    // The balance equals the price, so the purchase must go through and leave 0.
    givenVip(3, kGrowthPlanPrice);
    const auto window = openFromHub<GrowthPlanWindow>(4);
    screenshot("activities/growth_plan");
    expectReadsWell("the growth plan");
    // Level 20 alone opens nothing: until the plan is bought, all seven steps are locked.
    EXPECT_EQ(states(), (std::vector{Locked, Locked, Locked, Locked, Locked, Locked, Locked})) << "not bought";

    tap("buyPlan");
    rest();
    choose("uiCancelButton");
    EXPECT_EQ(server.count<protocol::BuyGrowthPlan>(), 0);
    tap("buyPlan");
    rest();
    ASSERT_TRUE(shows("Buy the Growth Plan for 998 diamonds?")) << "asked on every tap";
    // The late reply separates two guards. At 16 s the waiting mask is gone but no reply has come,
    // so only the disabled button prevents a second purchase; after 5 s more, at 21 s, the 20 s
    // reply is in.
    server.next<protocol::BuyGrowthPlan>({.delaySeconds = 20});
    choose("uiConfirmButton");
    runFor(16);
    EXPECT_FALSE(window->buyButton()->isEnabled()) << "held after the mask has lifted";
    runFor(5);
    EXPECT_EQ(server.count<protocol::BuyGrowthPlan>(), 1);
    EXPECT_TRUE(shows(Language::get("uc435")));
    EXPECT_EQ(UserInfo::get().gems, 0);
    EXPECT_EQ(states(), (std::vector{Claimable, Claimable, Claimable, Locked, Locked, Locked, Locked}));
    EXPECT_FALSE(window->buyButton()->isEnabled());
    runFor(1);

    tap(row("step3")->button());
    rest();
    EXPECT_EQ(server.count<protocol::GetGrowthPlanAward>(), 1);
    closePopups();
    EXPECT_EQ(row("step3")->state(), Claimed);
    // The purchase left 0 gems, so the 600 are the reward of step 3 alone.
    EXPECT_EQ(UserInfo::get().gems, 600);
}

TEST_F(FixedWindowsTest, FirstTopUpTiersOpenWithThePacksBought) {
    // Two packs count as bought, those of bits 0 and 3.
    onServer([](devserver::Context player) { player.state<devserver::Purchases>().diamondPacks = 0b1 | claimBit(3); });
    openFromHub<FirstRechargeActivityWindow>(5);
    screenshot("activities/first_top_up");
    expectReadsWell("the first top-up");
    // Which tier a pack belongs to depends on the platform's price list. The pack of bit 0 opens
    // the first tier on both, while the pack of bit 3 opens the third tier with type 0 and the
    // second tier otherwise.
    const bool androidPrices = ReChargeState::getCurSdkType() == 0;
    EXPECT_EQ(states(),
              (std::vector{Claimable, androidPrices ? Locked : Claimable, androidPrices ? Claimable : Locked}));

    tap(row("recharge1")->button());
    rest();
    EXPECT_EQ(server.count<protocol::GetFirstRecharge>(), 1);
    EXPECT_EQ(awardsShown(), 1u);
    closePopups();
    EXPECT_EQ(row("recharge1")->state(), Claimed);
    EXPECT_FALSE(all<FirstRechargeActivityWindow>().empty()) << "two tiers are left";

    server.next<protocol::GetFirstRecharge>({.refusal = ReturnCode::CONDITIONS_NOT_MET});
    // Picks the other tier that is claimable on this platform, since a locked one would send no
    // claim to refuse.
    const std::string open = androidPrices ? "recharge3" : "recharge2";
    tap(row(open)->button());
    rest();
    EXPECT_EQ(awardsShown(), 0u);
    EXPECT_EQ(row(open)->state(), Claimable);
    closePopups();
}

TEST_F(FixedWindowsTest, AFailedTopUpCheckOpensNoWindow) {
    // Tapping this activity first asks the server for a check, and the window depends on its
    // answer.
    server.next<protocol::CheckFirstRecharge>({.refusal = ReturnCode::NOT_FOUND});
    open(routes::Activities{});
    runFor(1);
    // The steps of openFromHub are written out because that helper expects a window to appear.
    find<ScrollView>("activityList")->reveal(*find("activity5"));
    runFor(0.5);
    tap("activity5");
    rest();
    EXPECT_TRUE(all<FirstRechargeActivityWindow>().empty());
    closePopups();
}

}  // namespace
}  // namespace morvask::test
