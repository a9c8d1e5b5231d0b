/*
 * Checks the client's switches, daily counters, countdowns and price tiers against the server's
 * state while the test moves the clock. Values are prepared on the server or set on the client,
 * time is run forward, and the listeners' events and the remaining state are compared. Changes to
 * the platform or to stored settings show after a restart.
 */
#include "game/player/profile_requests.h"
#include "game/states/daily_states.h"
#include "game/states/settings_requests.h"
#include "services/data_storage.h"
#include "support/city_test.h"

#include <limits>

namespace morvask::test {
namespace {

using testing::ElementsAre;

class StatesTest : public CityTest {
protected:
    static SetStates& states() { return SetStates::get(); }
    // The clock counts milliseconds; the division drops the fraction, so a time built on this can
    // be almost a second early.
    Seconds serverNow() const { return clock.now() / 1000; }
};

TEST_F(StatesTest, SwitchesAreKeptByTheServerAndAppliedAtLogin) {
    // Two switches are closed and one is opened again, so just the bit of CLOSE_SKILL_LEVELUP
    // stays: the 512 expected after the login.
    states().setPayState.setClosedValue(true, SetPayState::CLOSE_SKILL_LEVELUP | SetPayState::CLOSE_BUY_GOODS);
    states().setPayState.setClosedValue(false, SetPayState::CLOSE_BUY_GOODS);
    states().setNoticeState.setClosedValue(true, SetNoticeState::CLOSE_POINT_RECOVERY);
    states().setCommonState.setClosedValue(true, SetCommonState::CLOSE_BACKGROUND_MUSIC);
    run(SetPayTipCommand{});
    run(SetNoticeCommand{});
    run(SetCommonCommand{});
    // Gives the energy notice something to announce: none is scheduled while its switch is closed,
    // and one as soon as the switch opens below.
    onServer([](devserver::Context context) { devserver::Player{context}.spendEnergy(1); });

    restart();
    login();
    EXPECT_EQ(states().setPayState.getTotalValue(), 512U);
    EXPECT_THAT(notifications(), testing::IsEmpty());
    EXPECT_FALSE(DataStorage::getAudioStatus()->isMusicEnabled);
    EXPECT_TRUE(DataStorage::getAudioStatus()->isEffectEnabled);

    states().setNoticeState.setClosedValue(false, SetNoticeState::CLOSE_POINT_RECOVERY);
    EXPECT_THAT(notifications(), testing::SizeIs(1));
}

TEST_F(StatesTest, ANewDayRenewsCountersAndOffers) {
    given([](devserver::Player& p) { p.daily().set(DailyKey::BIG_WHEEL_NUM, 50); });
    run(BuyEnergyCommand{});
    run(ReputationAddCommand{});
    EXPECT_FALSE(DailyStates::get().bigWheelNumState.judgeIsLottery());

    hear(DailyStates::get(), DailyStates::EVT_TYPE_UPDATE_DAILY_STATES, "new day");
    // Stops ten seconds short of the new day, 43,200 - 10 = 43,190 seconds on. The 12 seconds run
    // below then cross it by about two.
    skip(12 * 3'600 - 10);
    EXPECT_FALSE(states().reputationState.isAvailableToday());
    runFor(12);
    EXPECT_THAT(heard, ElementsAre("new day"));
    EXPECT_TRUE(DailyStates::get().bigWheelNumState.judgeIsFreeLottery());
    EXPECT_TRUE(states().reputationState.isAvailableToday());
    EXPECT_EQ(run(ReputationAddCommand{}).state, ReturnCode::SUCCESS);
    EXPECT_EQ(run(BuyEnergyCommand{}).state, ReturnCode::SUCCESS);
    expectMirrorMatchesLogin(*this, {"resource"});
}

TEST_F(StatesTest, TheDaysCountsStopAtTheLargestIntThatTheServerCountedThemTo) {
    constexpr int kLargest = std::numeric_limits<int>::max();
    given([](devserver::Player& p) {
        for (const DailyKey key : {DailyKey::BIG_WHEEL_NUM, DailyKey::PVE_POINT_BUY_COUNT, DailyKey::ARENA_BUY_NUM})
            p.daily().set(key, kLargest);
    });
    DailyStates& daily = DailyStates::get();
    daily.bigWheelNumState.addNum(1);
    // Applies a reply by hand without asking the server, so the client's own counting is tested.
    // One more than 2,147,483,647 would overflow a signed int.
    BuyEnergyCommand{}.apply({.energy = 5, .gems = 50});
    daily.addArenaBuyNum(1);
    EXPECT_EQ(daily.bigWheelNumState.getNum(), kLargest);
    EXPECT_EQ(daily.getPointCount(), kLargest);
    EXPECT_EQ(daily.getArenaBuyNum(), kLargest);
}

TEST_F(StatesTest, ACountdownEndsWithOneZeroAndCanBeSetAgain) {
    given([&](devserver::Player& p) { p.states().set(StateKey::GiftEndTime, serverNow() + 3); });
    std::vector<bool> running;
    states().giftState.addEventListener(AwardCountdown::REMAIN_TIME, this,
                                        [&](double left) { running.push_back(left > 0); });
    runFor(10);
    // Ten seconds run well past the end after three, so an event repeated at zero would be counted
    // more than once.
    EXPECT_EQ(std::ranges::count(running, false), 1);

    states().giftState.setTime(serverNow() + 100);
    running.clear();
    runFor(2.5);
    EXPECT_THAT(running, ElementsAre(true, true));
    // setTime takes the moment of the end, getTime gives the seconds left: 100 - 2.5 = 97.5, with
    // room for whole-second rounding.
    EXPECT_NEAR(states().giftState.getTime(), 97.5, 1.5);
}

TEST_F(StatesTest, TheDrawTimerRunsWhileATierWaits) {
    AccessoryDrawCardState& draws = states().accessoryDrawCardState;
    hear(draws, AccessoryDrawCardState::EVT_TIME_CHANGE_REFRESH.of(3), "waiting");
    hear(draws, AccessoryDrawCardState::EVT_FREETIME_OVER.of(3), "free");
    EXPECT_FALSE(draws.judgeIsTenDraw(3));
    // A free draw that lies in the future starts the tier's timer; of(3) limits both events to
    // this tier.
    draws.setFreeTimeBySid(3, serverNow() + 2);
    EXPECT_TRUE(draws.judgeIsTenDraw(3));
    runFor(10);
    EXPECT_EQ(heard.front(), "waiting");
    EXPECT_EQ(std::ranges::count(heard, "free"), 1);
}

TEST_F(StatesTest, RechargeTiersFollowTheBuildsPriceList) {
    for (const auto& [platform, tier] : {std::pair{TargetPlatform::Android, 2}, {TargetPlatform::Ios, 1}}) {
        settings.platform = platform;
        restart();
        // Comparing all three tiers shows that exactly one matches the value 8: tier 2 on Android,
        // tier 1 on iOS.
        for (int each = 0; each < 3; ++each) EXPECT_EQ(ReChargeState::judgeIsGet(8, each), each == tier);
    }
}

}  // namespace
}  // namespace morvask::test
