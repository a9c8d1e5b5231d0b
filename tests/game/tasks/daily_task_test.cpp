/*
 * Checks the two daily task lists, Normal and Alliance, from the start of a task to its claim,
 * speed-up or refresh, and the badge that invites the player to act. Commands change the task box
 * held by `TaskManager`, while moving the clock forward completes tasks and lowers prices. Each
 * list has its own running task and its own refresh time.
 */
#include "game/player/player_instance.h"
#include "game/tasks/task_manager.h"
#include "game/tasks/task_requests.h"
#include "services/game_utils.h"
#include "services/language.h"
#include "support/mirror.h"

namespace morvask::test {
namespace {

using enum DailyList;
using enum ReturnCode;

class DailyTaskTest : public GameTest {
protected:
    static DailyTaskBox& daily() { return TaskManager::get().dailyTask; }
    static int sidAt(DailyList list, int place) { return daily().getTasks(list).at(place).sid; }
    static std::int64_t diamonds() { return PlayerInstance::get().getDiamond(); }
};

TEST_F(DailyTaskTest, ListRunsOneTaskWhichPaysOnceItsTimeIsUp) {
    ASSERT_EQ(daily().getTasks(Normal).size(), 5U);
    // A reference into the static table, not into the player's list, so it stays valid once the
    // task has been claimed and has left the list.
    const DailyTaskRow& row = DailyTaskData.at(sidAt(Normal, 0));
    EXPECT_EQ(run(FinishDailyTaskCommand{{row.sid}}).state, CONDITIONS_NOT_MET);
    ASSERT_EQ(run(StartDailyTaskCommand{{row.sid}}).state, SUCCESS);
    EXPECT_EQ(run(StartDailyTaskCommand{{sidAt(Normal, 1)}}).state, ALREADY_IN_PROGRESS);
    EXPECT_EQ(run(StartDailyTaskCommand{{sidAt(Alliance, 0)}}).state, SUCCESS);
    EXPECT_EQ(run(FinishDailyTaskCommand{{row.sid}}).state, CONDITIONS_NOT_MET);
    // One alert for each refusal: finishing an unstarted task, starting a second one in the same
    // list, and finishing too early.
    EXPECT_EQ(feedback.alerts.size(), 3U);
    EXPECT_FALSE(TaskManager::get().hasTip());

    passTime(static_cast<double>(row.time));
    EXPECT_TRUE(daily().checkDailyTask(Normal)->isCompleted);
    EXPECT_EQ(run(FinishDailyTaskCommand{{row.sid}}).state, SUCCESS);
    EXPECT_EQ(run(FinishDailyTaskCommand{{row.sid}}).state, NOT_FOUND);
    EXPECT_GT(PlayerInstance::get().getPlayerLevel(), 1);
    expectMirrorMatchesLogin(*this);
}

TEST_F(DailyTaskTest, SpeedUpCostsTheMinutesLeftAndARefreshDropsTheTaskUnclaimed) {
    const DailyTaskRow& row = DailyTaskData.at(sidAt(Alliance, 2));
    const auto before = diamonds();
    EXPECT_EQ(run(SpeedDailyTaskCommand{{row.sid}}).state, NOT_IN_QUEUE);
    run(StartDailyTaskCommand{{row.sid}});
    skip(30);
    run(SpeedDailyTaskCommand{{row.sid}});
    // Part of a minute is not charged. A task of 600 s has 570 s left after the skip, which is 9.5
    // minutes and costs 9, or 600 / 60 - 1.
    EXPECT_EQ(diamonds(), before - (row.time / 60 - 1));

    skip(4 * 3600);
    ASSERT_EQ(run(FreshDailyTaskCommand{{Alliance, false}}).state, SUCCESS);
    EXPECT_EQ(daily().getTasks(Alliance).size(), 3U);
    EXPECT_FALSE(daily().checkDailyTask(Alliance)) << "as the question before a refresh warns";
    // Only success is ruled out. As the first test shows, a missing task gives NOT_FOUND and an
    // unstarted one CONDITIONS_NOT_MET.
    EXPECT_NE(run(FinishDailyTaskCommand{{row.sid}}).state, SUCCESS);
}

TEST_F(DailyTaskTest, EarlyRefreshCostsDiamonds) {
    const auto before = diamonds();
    const Seconds allianceTime = daily().getFreshTime(Alliance);
    passTime(30);
    EXPECT_EQ(run(FreshDailyTaskCommand{{Normal, false}}).state, COOLING_DOWN);
    EXPECT_EQ(run(FreshDailyTaskCommand{{Normal, true}}).state, LACK_OF_DIAMONDS);
    skip(3 * 3600);
    EXPECT_EQ(run(FreshDailyTaskCommand{{Normal, true}}).state, SUCCESS);
    // The price fits a wait of four hours at a diamond a minute: 10,830 s have passed, 3,570 s
    // remain, and 59.5 minutes are charged as 59. The two refusals cost nothing.
    EXPECT_EQ(diamonds(), before - 59);
    EXPECT_THAT(feedback.toasts, testing::ElementsAre(Language::get("uy164")));
    EXPECT_EQ(daily().getFreshTime(Alliance), allianceTime);
    EXPECT_GT(daily().getFreshTime(Normal), allianceTime);
}

TEST_F(DailyTaskTest, BadgeShowsWhenThereIsSomethingToDo) {
    GameUtils::setTimeZoneOffset(3600);
    // Decoding adds the time zone offset to server times, so it is taken off here; otherwise `now`
    // would decode to an hour ahead.
    const Seconds now = static_cast<Seconds>(TimeUtils::getSyncSeconds()) - 3600;
    const struct {
        std::vector<DailyTaskEntry> entries;
        Seconds freshTime;
        bool hasTip;
    } cases[] = {
        {{}, now, true},
        {{}, now + 5, false},
        {{{9999, 0}, {1205, 0}}, now + 5, false},
        {{{1, 0}, {101, 0}}, now + 5, true},
        {{{1, 0}, {101, now + 5}}, now, false},
        {{{1, 0}, {101, now}}, now + 5, true},
        {{{1, now + 5}, {101, DailyTaskEntry::kSpedUp}}, now + 5, false},
    };
    // A due refresh or an unstarted task lights the badge, but a running task keeps it dark even
    // when the refresh is due. Once that task's time is up, the badge returns.
    for (const auto& [entries, freshTime, hasTip] : cases) {
        protocol::DailyTasks record{.normalTime = freshTime};
        for (const DailyTaskEntry& entry : entries) record.entries[entry.sid] = entry;
        daily().decode(record);
        EXPECT_EQ(daily().getTip(Normal), hasTip) << protocol::encode(record).toHex();
    }
}

}  // namespace
}  // namespace morvask::test
