/*
 * Drives the sign-in window against the test server and checks its two pages, the daily rows and
 * the streak tiers, together with the tab marks and the VIP strip. A test that needs a particular
 * player sets the record with given before it opens the window, because the rows are judged from
 * that state. It then taps, lets the request settle with sync and runFor, and reads the rows, the
 * pop-ups, the client's state and the server's request count. Rows are found by name and reduced
 * to one Right value each, so a whole page compares as a short list.
 */
#include "screens/activities/sign/sign_window.h"
#include "engine/nodes/bitmap_label.h"
#include "game/activities/activity_manager.h"
#include "game/player/user_info.h"
#include "game/states/set_states.h"
#include "net/request_layer.h"
#include "protocol/activities/fixed_messages.h"
#include "protocol/player/player_pushes.h"
#include "rules/activities/activity_tables.h"
#include "rules/player/progression.h"
#include "screens/activities/activities_routes.h"
#include "screens/activities/hub/activity_main_window.h"
#include "screens/common/popup_test.h"
#include "screens/common/routes/activities_routes.h"
#include "screens/common/routes/vip_routes.h"
#include "screens/common/vip_points_bar.h"
#include "ui/buttons/button.h"
#include "ui/popups/mui_alter.h"

#include <limits>

namespace morvask::test {
namespace {

using protocol::StateKey;

/// What a row shows on its right.
enum class Right { None, Button, Check, Tomorrow };

// Lookups by name assume one sign-in window at a time, so a test that opens several closes the
// earlier one or picks the newest from the list of windows.
class SignWindowTest : public PopupTest {
protected:
    // The VIP route is bound to a counter, so a tap on the strip can be checked without building
    // the VIP window.
    SignWindowTest() {
        bindActivityRoutes(routeTable);
        routeTable.bind<routes::Vip>([this] { ++vipOpened; });
    }

    Handle<SignWindow> openSign() {
        const auto window = openWindow<SignWindow>();
        runFor(0.1);
        return window;
    }

    // The first visible thing wins, in the order button, check, badge, so a row that showed two of
    // them would report only the earlier. The badge handle may be empty and is tested before its
    // visibility is asked.
    static Right rightOf(const Handle<AttendanceItem>& row) {
        if (row->button()->isVisible()) return Right::Button;
        if (row->checkMark()->isVisible()) return Right::Check;
        if (row->tomorrowBadge() && row->tomorrowBadge()->isVisible()) return Right::Tomorrow;
        return Right::None;
    }

    // Index 0 holds day 1, so the expected lists read from the first day to the fifth.
    std::vector<Right> daily() const {
        std::vector<Right> shown;
        for (int day = 1; day <= 5; ++day)
            shown.push_back(rightOf(find<DailyAttendanceDateItem>("day" + std::to_string(day))));
        return shown;
    }

    std::vector<Right> tiers() const {
        std::vector<Right> shown;
        for (int tier = 1; tier <= 4; ++tier)
            shown.push_back(rightOf(find<ContinueAttendanceDateItem>("tier" + std::to_string(tier))));
        return shown;
    }

    // Goes by whether the mark exists as a child, not by its visibility: a mark that was merely
    // hidden would still count.
    static bool tabMarked(const Handle<SignWindow>& window, int tab) {
        return window->tabs()->findChild("tabMark" + std::to_string(tab)) != nullptr;
    }

    // Counts the award pop-ups open at this moment, not those shown since the test began.
    std::size_t awardsShown() const { return all<MUIAlter_noTitle>().size(); }

    int vipOpened = 0;
};

using enum Right;

TEST_F(SignWindowTest, TheHubsTileOpensItAndANewPlayerSignsDayOne) {
    open(routes::Activities{});
    runFor(1);
    tap("activity1");
    runFor(1);
    const auto windows = all<SignWindow>();
    ASSERT_EQ(windows.size(), 1u);
    const auto window = windows.back();
    screenshot("activities/sign_daily");
    expectReadsWell("the daily sign-in");
    // Beside the tabs the window's own background shows, as under the pages: no black left unpainted.
    const Rect lastTab = window->tabs()->getButton(SignWindow::kContinueTab)->getWorldBox();
    // Samples the strip to the right of the tabs at three points: 20 past the last tab, halfway
    // from the tab to 640, and 630. A channel sum above 30 is enough to tell a dark background
    // from bare black, which sums to 0.
    for (const double x : {lastTab.right() + 20, (lastTab.right() + 640) / 2, 630.0}) {
        const Color shown = pixelAt({x, lastTab.centre().y});
        EXPECT_GT(shown.r + shown.g + shown.b, 30) << fmt::format("at ({:.0f}, {:.0f})", x, lastTab.centre().y);
    }

    // With no signs yet, day 1 can be claimed, day 2 carries the badge, and the later days show
    // nothing.
    EXPECT_EQ(daily(), (std::vector{Button, Tomorrow, None, None, None}));
    EXPECT_TRUE(find<DailyAttendanceDateItem>("day1")->polishing());
    EXPECT_TRUE(tabMarked(window, SignWindow::kDailyTab));
    EXPECT_FALSE(tabMarked(window, SignWindow::kContinueTab));

    tap(find<DailyAttendanceDateItem>("day1")->button());
    sync();
    runFor(1);
    EXPECT_EQ(server.count<protocol::DailyAttendance>(), 1);
    EXPECT_EQ(awardsShown(), 1u);
    // The mark has to go as soon as the claim is answered, while the award pop-up is still open.
    EXPECT_FALSE(tabMarked(window, SignWindow::kDailyTab));
    closePopups();
    EXPECT_EQ(daily(), (std::vector{Check, Tomorrow, None, None, None}));
    EXPECT_FALSE(find<DailyAttendanceDateItem>("day1")->polishing());
    // The rows could be right while the shared state is stale, so the client's own record of the
    // sign and the streak is checked too.
    EXPECT_FALSE(SetStates::get().signManager.dailyAttendanceDate.judgeIsSign());
    EXPECT_EQ(SetStates::get().signManager.continueAttendanceCount.getCount(), 1);
}

TEST_F(SignWindowTest, EachRowShowsWhatTheDayAllows) {
    // Signs of the cycle fill rows from the top with checks. The next row is the button if today
    // is still open, otherwise the badge: 3 signs give day 4 the button and day 5 the badge when
    // open, but day 4 the badge when signed.
    const struct {
        int signsOfCycle;
        bool signedToday;
        std::vector<Right> shown;
    } cases[] = {
        {0, false, {Button, Tomorrow, None, None, None}},
        // After the fifth sign of a cycle, the same day.
        {0, true, {Tomorrow, None, None, None, None}},
        {3, true, {Check, Check, Check, Tomorrow, None}},
        {3, false, {Check, Check, Check, Button, Tomorrow}},
        {4, false, {Check, Check, Check, Check, Button}},
        // A count that the server sent at the largest int reads as a cycle signed through.
        {std::numeric_limits<int>::max(), false, {Check, Check, Check, Check, Check}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.signsOfCycle << (c.signedToday ? " signed" : " open"));
        given([&](devserver::Player& player) {
            player.states().set(StateKey::DailySignCount, c.signsOfCycle);
            // The date is cleared first because the player carries over from case to case; without
            // this, an open case after a signed one would still count as signed.
            player.states().set(StateKey::DailySignDate, 0);
            if (c.signedToday) player.claimDayMark(StateKey::DailySignDate);
        });
        const auto window = openSign();
        EXPECT_EQ(daily(), c.shown);
        // Closing and waiting keeps the next case's lookups by name from meeting this window's
        // rows.
        window->close();
        runFor(1);
    }
}

// A count of 7 reaches the second tier but not the third, and the award bit set beforehand marks
// the first as taken. That leaves exactly one tier to claim, so claiming it must also clear the
// tab's mark.
TEST_F(SignWindowTest, ATierIsClaimedOnceTheCountReachesItAndTheTabLosesItsMark) {
    given([](devserver::Player& player) {
        player.states().set(StateKey::ContinuousSignCount, 7);
        player.states().setBits(StateKey::ContinuousSignAwards, 1);
        player.claimDayMark(StateKey::DailySignDate);
    });
    const auto window = openSign();
    // The streak page is not built until its tab is chosen, yet the state can already tell that a
    // tier is waiting.
    EXPECT_FALSE(window->continueSign());
    EXPECT_TRUE(SetStates::get().signManager.judgeContinueSign());
    tap("Streak");
    runFor(0.5);
    ASSERT_TRUE(window->continueSign());
    screenshot("activities/sign_streak");
    expectReadsWell("the consecutive sign-in");
    EXPECT_EQ(tiers(), (std::vector{Check, Button, None, None}));
    EXPECT_TRUE(tabMarked(window, SignWindow::kContinueTab));
    // Looks only for the digit, so the wording around the count may change freely.
    EXPECT_NE(textOf(window->continueSign()->countText()).find('7'), std::string::npos);

    const auto tier2 = find<ContinueAttendanceDateItem>("tier2");
    tap(tier2->button());
    sync();
    runFor(1);
    EXPECT_EQ(server.count<protocol::ContinueAttendance>(), 1);
    EXPECT_EQ(awardsShown(), 1u);
    closePopups();
    EXPECT_EQ(tiers(), (std::vector{Check, Check, None, None}));
    EXPECT_FALSE(SetStates::get().signManager.judgeContinueSign());
    EXPECT_FALSE(tabMarked(window, SignWindow::kContinueTab));

    tap("Daily");
    runFor(0.5);
    // Once built, the streak page is kept and hidden rather than destroyed, hence the check on
    // visibility instead of on an empty handle.
    EXPECT_TRUE(window->dailySign()->isVisible());
    EXPECT_FALSE(window->continueSign()->isVisible());
}

TEST_F(SignWindowTest, ARefusedClaimChangesNothingAndTheButtonStays) {
    given([](devserver::Player& player) { player.states().set(StateKey::ContinuousSignCount, 3); });
    const auto window = openSign();
    window->selectTab(SignWindow::kContinueTab);
    runFor(0.5);
    // Has to be set before the tap, since it decides the outcome of the next such request. The
    // player has not in fact taken tier 1, so a row that turned to a check on this code would be
    // wrong.
    server.next<protocol::ContinueAttendance>({.refusal = ReturnCode::ALREADY_CLAIMED});
    tap(find<ContinueAttendanceDateItem>("tier1")->button());
    sync();
    runFor(1);
    EXPECT_EQ(tiers(), (std::vector{Button, None, None, None}));
    EXPECT_EQ(awardsShown(), 0u);
    closePopups();
}

TEST_F(SignWindowTest, AButtonWhoseReplyIsLateSendsNothingMoreAndTheLateReplyStillCounts) {
    const auto window = openSign();
    const auto day1 = find<DailyAttendanceDateItem>("day1");
    // The reply comes 3 seconds after the timeout. The second tap falls 1 second after the
    // timeout, when the mask is gone but the reply is still out, and the last run ends 4 seconds
    // after it, past the reply.
    server.next<protocol::DailyAttendance>({.delaySeconds = RequestLane::TIMEOUT_SECOND + 3});
    tap(day1->button());
    runFor(RequestLane::TIMEOUT_SECOND + 1);
    EXPECT_FALSE(RequestLayer::get().isMasked());
    tap(day1->button());
    runFor(3);
    EXPECT_EQ(server.count<protocol::DailyAttendance>(), 1);
    EXPECT_EQ(daily()[0], Check);
    closePopups();
}

TEST_F(SignWindowTest, TheVipStripFollowsThePointsAndLeadsToTheVipWindow) {
    given([](devserver::Player& player) {
        player.profile().vipLevel = 2;
        player.profile().vipPoint = 20;
    });
    openSign();
    const auto strip = find<DailyAttendanceDateView>("dailySign")->vipStrip();
    EXPECT_TRUE(strip->nextLevel()->isVisible());
    const double before = strip->bar()->filled();
    EXPECT_GT(before, 0);
    EXPECT_LT(before, 100);
    // Points above the need, as a large award can leave them.
    server.push(playerId(), protocol::VipPush{.vipLevel = 2, .vipPoint = 1'000'000});
    sync();
    // The bar is measured from 0 to 100 and must stop at full, however far the points exceed the
    // need.
    EXPECT_EQ(strip->bar()->filled(), 100);
    tap("toVip");
    EXPECT_EQ(vipOpened, 1);

    // Level 12 has no next level to show. The first window was not closed, so the strip is taken
    // from the newest one.
    given([](devserver::Player& player) { player.profile().vipLevel = 12; });
    openSign();
    EXPECT_FALSE(all<SignWindow>().back()->dailySign()->vipStrip()->nextLevel()->isVisible());
}

// Level 25 contains two full tens, which raises the base award of 100 to 300 on all five rows.
TEST_F(SignWindowTest, ReputationGrowsWithEveryTenLevelsWhenTheRowIsMade) {
    given([](devserver::Player& player) { player.profile().level = 25; });
    openSign();
    for (int day = 1; day <= 5; ++day)
        EXPECT_EQ(find<DailyAttendanceDateItem>("day" + std::to_string(day))->awardData().reputation, 300) << day;
    // The growth belongs to the row's own copy; written into the table, it would be applied again
    // at the next opening.
    EXPECT_EQ(DailyAttendance_temp.at(1).award.reputation, 100) << "the table stays as it is";

    // The server grants what the row shows.
    LevelProgress before;
    change([&](devserver::Player& player) {
        before = {player.profile().reputationLevel, player.profile().reputationExp};
    });
    tap(find<DailyAttendanceDateItem>("day1")->button());
    sync();
    // The expected pair is settled by the shared rule, not by plain addition, so the check also
    // holds when the 300 points carry the player over a level.
    const LevelProgress expected = settleReputation({before.level, before.points + 300});
    change([&](devserver::Player& player) {
        EXPECT_EQ(player.profile().reputationLevel, expected.level);
        EXPECT_EQ(player.profile().reputationExp, expected.points);
    });
}

}  // namespace
}  // namespace morvask::test
