/*
 * Checks the standing activities (signing in, opening gifts, level gifts, growth plan, first
 * recharge, lottery and the two countdown gifts) by running their commands against the devserver.
 * What has been claimed lives in the player's states on the server and is mirrored in the client's
 * SetStates, from which the activities derive their home page dot and whether they are listed.
 * Tests write those states with given to reach rare situations at once, then claim and compare the
 * client with what a login loads. References into the singletons are held across logins, so a
 * login has to refill those objects rather than replace them.
 */
#include "base/calendar.h"
#include "devserver/store/purchases.h"
#include "game/activities/activity_manager.h"
#include "game/activities/fixed_requests.h"
#include "game/activities/lottery_data_decoder.h"
#include "game/player/player_instance.h"
#include "game/player/vip_manager.h"
#include "game/props/props_info_mgr.h"
#include "game/states/set_states.h"
#include "services/language.h"
#include "support/city_test.h"

#include <limits>

namespace morvask::test {
namespace {

using devserver::Player;
using testing::ElementsAre;
using enum ReturnCode;

class FixedActivities : public CityTest {
protected:
    static ActivityManager& activities() { return ActivityManager::get(); }
    static SignManager& signs() { return SetStates::get().signManager; }
    static int held(PropSid sid) { return PropsInfoMgr::get().getPlayerPropByID(sid); }

    // Compares addresses, so it asks for this very object and not for one with an equal sid.
    static bool isListed(AbstractActivityInfo& info) {
        return std::ranges::count(activities().getOpenActList(), &info) > 0;
    }

    /// A jump of days outruns the client's resources, so it logs in again.
    void nextDay() {
        skip(kSecondsPerDay);
        login();
    }
};

TEST_F(FixedActivities, SigningInWorksOnceADayAndEarnsATierOnTheThird) {
    // The handlers are attached before the first claim because the order and number of events are
    // checked: one sign-in refreshes the daily data twice and the count once.
    hear(signs(), SignManager::EVT_DAILY_ATTENDANCE_ALL_DATA_REFRESH, "daily");
    hear(signs(), SignManager::EVT_CONTINUE_ATTENDANCE_COUNT_REFRESH, "count");
    EXPECT_TRUE(activities().signInfo.judgeHomePage());
    EXPECT_EQ(run(DailyAttendanceCommand{}).reply, DailyAttendance_temp.at(1).award);
    EXPECT_THAT(heard, ElementsAre("daily", "daily", "count"));
    EXPECT_FALSE(activities().signInfo.judgeHomePage());
    EXPECT_EQ(run(DailyAttendanceCommand{}).state, ALREADY_CLAIMED);
    // One day signed is not enough for tier 0, which the third day opens.
    EXPECT_EQ(run(ContinueAttendanceCommand{0}).state, CONDITIONS_NOT_MET);

    for (const int day : {2, 3}) {
        nextDay();
        // The true day is the day that is about to be signed, counted from 1, so it reads 2 after
        // one sign-in and a change of day.
        EXPECT_EQ(signs().dailyAttendanceCount.getTrueDay(), day);
        EXPECT_EQ(run(DailyAttendanceCommand{}).state, SUCCESS);
    }
    EXPECT_TRUE(signs().judgeSign());
    EXPECT_EQ(run(ContinueAttendanceCommand{0}).state, SUCCESS);
    EXPECT_FALSE(signs().judgeSign());
    EXPECT_EQ(run(ContinueAttendanceCommand{0}).state, ALREADY_CLAIMED);
    // The tiers in this command count from 0, and 4 is past the last of them.
    EXPECT_EQ(run(ContinueAttendanceCommand{4}).state, NOT_FOUND);
    expectMirrorMatchesLogin(*this);
}

// A day mark is stored as a day of the year. Exactly 365 days on, that number is the same again,
// so comparing it alone would take last year's claim for today's.
TEST_F(FixedActivities, AYearLaterToTheDayEveryDayMarkIsOpenAgain) {
    EXPECT_EQ(run(DailyAttendanceCommand{}).state, SUCCESS);
    for (const protocol::StateKey key : protocol::kDayMarks) {
        // The sign-in mark was already set by the command above, and claiming it twice in a day
        // would fail; the other marks have no command here and are claimed on the server directly.
        if (key != protocol::StateKey::DailySignDate) change([&](Player& p) { p.claimDayMark(key); });
    }
    const int dayOfYear = toUtcCalendar(clock.now() / 1000).yday;
    const auto shown = [&](protocol::StateKey key) {
        // -1 is neither a day of the year nor the 0 of an open mark, so it would show up if the
        // callback did not run.
        int value = -1;
        change([&](Player& p) { value = p.statesForClient().get(key); });
        return value;
    };
    for (const protocol::StateKey key : protocol::kDayMarks) EXPECT_EQ(shown(key), dayOfYear) << int(key);

    skip(365 * kSecondsPerDay);  // The same date: neither year is a leap year.
    login();
    EXPECT_TRUE(signs().dailyAttendanceDate.judgeIsSign());
    // The server sends 0 for a mark from an earlier year, although the day of the year matches;
    // the claims that follow show that it also accepts them again.
    for (const protocol::StateKey key : protocol::kDayMarks) EXPECT_EQ(shown(key), 0) << int(key);
    EXPECT_EQ(run(DailyAttendanceCommand{}).state, SUCCESS);
    for (const protocol::StateKey key : protocol::kDayMarks) {
        if (key != protocol::StateKey::DailySignDate) change([&](Player& p) { EXPECT_NO_THROW(p.claimDayMark(key)); });
    }
}

TEST_F(FixedActivities, BothSignCountsWrapAndVipMultipliesWhatItsBadgeSays) {
    given([](Player& player) {
        // A count of 4 means that the fifth day is next, the last of the daily cycle, and 30 is
        // the highest running count. One sign-in therefore takes both back to 0, and the true day
        // to 1.
        player.states().set(StateKey::DailySignCount, 4);
        player.states().set(StateKey::ContinuousSignCount, 30);
        player.profile().vipLevel = 7;
    });
    const auto badge = VipManager::getDailySignVip(5, "gems", 0).value();
    // The badge names the VIP level that it asks for and the factor. It belongs to one award of
    // one day: the same day with another award, or another prop on the third, yields none.
    EXPECT_EQ(std::pair(badge.vipLevel, badge.times), std::pair(7, 3));
    EXPECT_FALSE(VipManager::getDailySignVip(5, "props", 201));
    EXPECT_TRUE(VipManager::getContinueSignVip(3, "props", 201));
    EXPECT_FALSE(VipManager::getContinueSignVip(3, "props", 100));

    EXPECT_EQ(run(DailyAttendanceCommand{}).reply.gems, 150);
    EXPECT_EQ(signs().dailyAttendanceCount.getTrueDay(), 1);
    EXPECT_EQ(signs().continueAttendanceCount.getCount(), 0);
    expectMirrorMatchesLogin(*this);
}

// Adding 1 to the largest int overflows, which is undefined for signed numbers, so the counts have
// to be checked before they are raised.
TEST_F(FixedActivities, SignCountsThatTheServerSentAtTheLargestIntStartAgain) {
    given([](Player& player) {
        player.states().set(StateKey::DailySignCount, std::numeric_limits<int>::max());
        player.states().set(StateKey::ContinuousSignCount, std::numeric_limits<int>::max());
    });
    // Applies an empty reply without asking the server, which would refuse a daily count this
    // large with NOT_FOUND and leave the client's counting untested.
    DailyAttendanceCommand{}.apply({});
    EXPECT_EQ(signs().dailyAttendanceCount.getCount(), 0);
    EXPECT_EQ(signs().continueAttendanceCount.getCount(), 0);
}

TEST_F(FixedActivities, TheServerCountsSignInsOnAsTheClientDoesFromAnyCount) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    // A daily count past the cycle has no day to sign: both sides keep it.
    const struct {
        // The first two are the counts before signing in, the last two those expected after it.
        // For example, 1 and 29 become 2 and 30, while 4 and 30 both start again at 0; a running
        // count already past 30 also goes to 0.
        int daily, counted;
        ReturnCode state;
        int dailyAfter, countedAfter;
    } cases[] = {
        {1, 29, SUCCESS, 2, 30}, {4, 30, SUCCESS, 0, 0},       {1, 31, SUCCESS, 2, 0},
        {1, 40, SUCCESS, 2, 0},  {1, kLargest, SUCCESS, 2, 0}, {kLargest, 3, NOT_FOUND, kLargest, 3},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << c.daily << " " << c.counted);
        given([&](Player& player) {
            // Clears today's sign-in, so that each case can sign in again without a change of day.
            player.states().set(StateKey::DailySignDate, 0);
            player.states().set(StateKey::DailySignCount, c.daily);
            player.states().set(StateKey::ContinuousSignCount, c.counted);
        });
        EXPECT_EQ(run(DailyAttendanceCommand{}).state, c.state);
        // These read the client's counts, and the login comparison below reads the server's, so a
        // difference in counting between them fails in one place or the other.
        EXPECT_EQ(signs().dailyAttendanceCount.getCount(), c.dailyAfter);
        EXPECT_EQ(signs().continueAttendanceCount.getCount(), c.countedAfter);
        expectMirrorMatchesLogin(*this);
    }
}

TEST_F(FixedActivities, ATierPastTheFirstThreeStandsForTheFourth) {
    given([](Player& player) { player.states().set(StateKey::ContinuousSignAwards, 0b111); });
    ContinueAttendanceGet& claimed = signs().continueAttendanceGet;
    // The first three bits are set and tier 0 still reads as unclaimed, so 0 does not stand for
    // the first bit: like 4 and 9 it falls to the fourth.
    for (const int tier : {0, 4, 9}) EXPECT_FALSE(claimed.judgeIsContinueSign(tier)) << tier;
    // 7 is out of range as well and sets the fourth bit, turning 0b111 into 0b1111, rather than a
    // bit of its own.
    claimed.setTagValue(7);
    EXPECT_EQ(SetStates::get().getList().get(StateKey::ContinuousSignAwards), 0b1111);
    for (const int tier : {0, 4, 9}) EXPECT_TRUE(claimed.judgeIsContinueSign(tier)) << tier;
}

TEST_F(FixedActivities, AnOpeningGiftIsReachedAtMidnight) {
    const OpenServerGiftInfo& gifts = activities().openServerGiftInfo;
    EXPECT_EQ(run(GetOpenServerAwardCommand{0}).state, SUCCESS);
    EXPECT_EQ(run(GetOpenServerAwardCommand{0}).state, ALREADY_CLAIMED);
    // The jumps of half a day less 60 seconds and then 120 seconds straddle midnight. The second
    // gift opens after little more than twelve hours, so days are counted by the calendar and not
    // as 24 hours from the start.
    skip(kSecondsPerDay / 2 - 60);
    EXPECT_FALSE(gifts.judgeHomePage());
    EXPECT_EQ(run(GetOpenServerAwardCommand{1}).state, CONDITIONS_NOT_MET);

    skip(120);
    login();
    EXPECT_TRUE(gifts.judgeHomePage());
    EXPECT_EQ(run(GetOpenServerAwardCommand{1}).state, SUCCESS);
    expectMirrorMatchesLogin(*this);
}

TEST_F(FixedActivities, TheLastLevelGiftClosesTheActivity) {
    GradePackageInfo& packages = activities().gradePackageInfo;
    EXPECT_FALSE(packages.judgeHomePage());
    EXPECT_EQ(run(GetGradePackageAwardCommand{0}).state, PLAYER_LEVEL_TOO_LOW);
    given([](Player& player) {
        player.profile().level = 60;
        // Bits 1 to 10 are set, which leaves gifts 0 and 11 to claim.
        player.states().set(StateKey::LevelGifts, 0b0111'1111'1110);
    });
    hear(packages, packages.EVT_GET_GRADE_PACKAGE_REFRESH, "claimed");
    hear(packages, packages.EVT_ACTIVTIY_HOMEPAGE_TAG_REFRESH, "dot");
    hear(packages, packages.EVT_ACTIVTIY_OPENVALUE_REFRESH, "closed");

    EXPECT_EQ(run(GetGradePackageAwardCommand{11}).reply.gems, 120);
    // Gift 0 is still open, so the dot stays after gift 11. Claiming it as well fills the mark,
    // and the closing event follows the usual pair.
    EXPECT_TRUE(packages.judgeHomePage());
    run(GetGradePackageAwardCommand{0});
    EXPECT_THAT(heard, ElementsAre("claimed", "dot", "claimed", "dot", "closed"));
    EXPECT_FALSE(isListed(packages));
    expectMirrorMatchesLogin(*this);
}

TEST_F(FixedActivities, ALoginListsWhatItsOwnMarksLeaveOpen) {
    // Seven set bits mean that the whole plan has been claimed, which takes it off the list.
    given([](Player& player) { player.states().set(StateKey::GrowthPlanAwards, 0b111'1111); });
    EXPECT_FALSE(isListed(activities().growthPlanInfo));
    // The activity objects outlive the login, so the list must be worked out again from the marks
    // that this login brings, not from those of the player before.
    login("another device");
    EXPECT_TRUE(isListed(activities().growthPlanInfo));
}

TEST_F(FixedActivities, TheGrowthPlanNeedsVipThenDiamondsThenLevels) {
    const GrowthPlanInfo& plan = activities().growthPlanInfo;
    // Level 10 is enough for award 0 but not for award 1. The conditions are met one at a time, so
    // each refusal shows which check comes first.
    given([](Player& player) { player.profile().level = 10; });
    EXPECT_FALSE(plan.judgeHomePage());
    EXPECT_EQ(run(BuyGrowthPlanCommand{}).state, VIP_LEVEL_TOO_LOW);
    EXPECT_EQ(run(GetGrowthPlanAwardCommand{0}).state, CONDITIONS_NOT_MET);

    given([](Player& player) { player.profile().vipLevel = 3; });
    EXPECT_TRUE(plan.judgeHomePage());
    EXPECT_EQ(run(BuyGrowthPlanCommand{}).state, LACK_OF_DIAMONDS);

    given([](Player& player) { player.profile().gems = 998; });
    EXPECT_EQ(run(BuyGrowthPlanCommand{}).state, SUCCESS);
    EXPECT_EQ(run(BuyGrowthPlanCommand{}).state, SOLD_OUT);
    EXPECT_TRUE(plan.judgeHomePage());
    EXPECT_EQ(run(GetGrowthPlanAwardCommand{0}).state, SUCCESS);
    EXPECT_EQ(run(GetGrowthPlanAwardCommand{1}).state, PLAYER_LEVEL_TOO_LOW);
    EXPECT_FALSE(plan.judgeHomePage());
    // 998 less the price, plus the diamonds of the first award; the refused second purchase and
    // second award must not have moved the balance.
    EXPECT_EQ(player().getDiamond(), 200);
    expectMirrorMatchesLogin(*this);
}

TEST_F(FixedActivities, EachFirstRechargeTierNeedsItsOwnPack) {
    const auto buy = [&](int pack) {
        onServer([&](devserver::Context buyer) {
            creditProduct(buyer, *devserver::findProduct(fmt::format("morvask.appstore.diamonds{}", pack)));
        });
        login();
    };
    buy(4);
    const std::uint32_t mark = run(CheckFirstRechargeCommand{}).reply.rechargeMark;
    EXPECT_FALSE(ReChargeState::judgeIsGet(mark, 0));
    EXPECT_TRUE(ReChargeState::judgeIsGet(mark, 1));
    EXPECT_EQ(run(GetFirstRechargeCommand{0}).state, CONDITIONS_NOT_MET);

    buy(1);
    buy(5);
    // Claimed out of order on purpose: the activity must still be listed before each of the three
    // claims and vanish after the last, whichever tier that is.
    for (const int tier : {1, 0, 2}) {
        EXPECT_TRUE(isListed(activities().firstRechargeActivityInfo));
        EXPECT_EQ(run(GetFirstRechargeCommand{tier}).state, SUCCESS);
    }
    EXPECT_FALSE(isListed(activities().firstRechargeActivityInfo));
    EXPECT_EQ(run(GetFirstRechargeCommand{2}).state, ALREADY_CLAIMED);
    expectMirrorMatchesLogin(*this);
}

TEST_F(FixedActivities, AClaimOfAFirstRechargeTierThatTheActivityLacksIsRefusedWhole) {
    // The request layer tells the player that such a reply was unreadable: none of it may have been applied.
    const auto diamonds = PlayerInstance::get().getDiamond();
    const ReChargeState& marks = SetStates::get().reChargeState;
    // 3 is the first tier past the end. Shifting a 32-bit mark by 32 or more, or by a negative
    // number, is undefined, so the range has to be checked before a bit is formed.
    for (const int tier : {3, 32, 156, -1}) {
        SCOPED_TRACE(tier);
        // The exception must come before the 50 gems are stored, or the player would keep part of
        // a reply that was reported as unreadable.
        EXPECT_THROW(GetFirstRechargeCommand{tier}.apply({.gems = 50}), std::out_of_range);
        EXPECT_EQ(PlayerInstance::get().getDiamond(), diamonds);
        for (int taken = 0; taken < ReChargeState::kTiers; ++taken) EXPECT_FALSE(marks.judgeGetValue(taken));
    }
}

TEST_F(FixedActivities, TheLotteryIsFreeOnceADayAndThenTakesBottleCaps) {
    const protocol::LotteryPrize prize = run(LotteryCommand{}).reply.prize;
    // The prize is decoded from the reply and looked up by its id in the client's own table; equal
    // icons show that both mean the same entry.
    EXPECT_EQ(LotteryDataDecoder::decode(prize).iconUrl, LotteryDataDecoder::getAllLotteryData().at(prize.id).iconUrl);
    EXPECT_EQ(run(LotteryCommand{}).state, LACK_OF_ITEMS);

    // One cap pays for one draw: the count goes to 1 with the purchase and back to 0 with the
    // draw.
    run(BuyBottleCapCommand{});
    EXPECT_EQ(held(propSid::kBottleCap), 1);
    EXPECT_EQ(run(LotteryCommand{}).state, SUCCESS);
    EXPECT_EQ(held(propSid::kBottleCap), 0);
    expectMirrorMatchesLogin(*this);

    given([](Player& player) { player.profile().gems = 0; });
    EXPECT_EQ(run(BuyBottleCapCommand{}).state, LACK_OF_DIAMONDS);
}

TEST_F(FixedActivities, TheMysteriousGiftGivesWhatItShowedAndComesAgain) {
    const AwardCountdown& gift = SetStates::get().giftState;
    run(CheckMysteriousGiftCommand{});
    // Copied out before the claim, since claiming empties the gift that the countdown holds.
    const protocol::AwardData shown = gift.getGift().value();
    EXPECT_EQ(run(GetMysteriousGiftCommand{}).state, COOLING_DOWN);
    EXPECT_THAT(feedback.toasts, ElementsAre(Language::get("uy131")));

    // One second more than the time left, so that the wait is over and not just at its end.
    passTime(gift.getTime() + 1);
    EXPECT_EQ(run(GetMysteriousGiftCommand{}).reply.award, shown);
    EXPECT_EQ(feedback.awardToasts.size(), 1U);
    EXPECT_FALSE(gift.getGift());
    EXPECT_GT(gift.getTime(), 0);
    expectMirrorMatchesLogin(*this);

    // Twelve more rounds run past the last entry of the waiting times. The gift must go on coming
    // with a usable time instead of reading beyond the table.
    for (int beyondTheTable = 0; beyondTheTable < 12; ++beyondTheTable) {
        skip(gift.getTime() + 1);
        EXPECT_EQ(run(GetMysteriousGiftCommand{}).state, SUCCESS);
    }
}

TEST_F(FixedActivities, TheReinforcementComesOnce) {
    const AwardCountdown& reinforcement = SetStates::get().reinforceState;
    run(CheckReinforceCommand{});
    EXPECT_EQ(run(GetReinforceCommand{}).state, COOLING_DOWN);
    EXPECT_FALSE(reinforcement.isReceive());

    passTime(reinforcement.getTime() + 1);
    // Unlike the mysterious gift, this one stays readable after the claim; isReceive() is what
    // tells that it is gone, and a further claim is refused as claimed rather than as cooling
    // down.
    EXPECT_EQ(run(GetReinforceCommand{}).reply, reinforcement.getGift());
    EXPECT_TRUE(reinforcement.isReceive());
    EXPECT_EQ(run(GetReinforceCommand{}).state, ALREADY_CLAIMED);
    expectMirrorMatchesLogin(*this);
}

}  // namespace
}  // namespace morvask::test
