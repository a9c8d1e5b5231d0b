/*
 * Moves main and daily tasks through their stages in the player's stored record and pays out their
 * rewards. A main task goes from open to held to finished: it must be held before it can be
 * claimed, and the finished mark turns a second claim away. A daily task keeps its whole state in
 * `endTimeSec`, which is zero until the task is started, then its end time or the sped-up mark;
 * claiming erases the entry. `deal` fills the daily lists, at the first login and on a refresh.
 */
#include <algorithm>

#include "base/calendar.h"
#include "devserver/player/player.h"
#include "devserver/router.h"
#include "devserver/tasks/stored_achievements.h"
#include "protocol/tasks/task_messages.h"
#include "rules/campaign/campaign_progress.h"
#include "rules/prices.h"
#include "rules/tasks/task_progress.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

// The wait from one dealing of a list to the next free one.
constexpr Seconds kFreshInterval = 4 * kSecondsPerHour;
/// In percent, from the lowest grade to the highest.
constexpr std::array kGradeChances{40, 30, 18, 9, 3};

TaskSids grant(Context context, const GetTask& request) {
    MainTasks& main = Player{context}.record().task;
    TaskSids granted;
    for (const int sid : request.sids) {
        const TaskRow* row = TaskData.find(sid);
        // Unknown sids and tasks that are not open are passed over without an error, so the reply
        // may hold fewer sids than were asked for.
        if (!row || !tasks::isOpen(main.finished, *row)) continue;
        // A task already held is not added twice, yet it is still reported as granted.
        if (std::ranges::count(main.held, sid) == 0) main.held.push_back(sid);
        granted.sids.push_back(sid);
    }
    return granted;
}

AwardData claimTask(Context context, const FinishTask& request) {
    const Player player{context};
    MainTasks& main = player.record().task;
    require(!tasks::isFinished(main.finished, request.sid), ReturnCode::ALREADY_CLAIMED);
    // Tests and removes in one step: `std::erase` returns how many entries it took out, and zero
    // means that the player does not hold the task.
    require(std::erase(main.held, request.sid) > 0, ReturnCode::NOT_FOUND);
    const TaskRow& row = require(TaskData.find(request.sid), ReturnCode::NOT_FOUND);
    require(StoredAchievements{player}.meets(row.initCondition), ReturnCode::CONDITIONS_NOT_MET);

    tasks::setFinished(main.finished, row.sid);
    // Each of these tasks asks for an attack of its own.
    if (taskRange::MAXNPC.contains(row.sid)) player.city().npcMaxLvl = 0;
    player.grant(row.reward);
    return row.reward;
}

// Takes one chance after another from the roll until it falls below zero. A roll of 75 becomes 35,
// then 5, then -13 at the third chance, which gives grade 2. The roll must stay below the sum of
// the chances, 100, or `at` throws at the end of the table; whoever changes the chances has to
// keep that sum.
int drawGrade(Random& random) {
    int roll = random.randomBetweenInt(0, 100);
    int grade = 0;
    while ((roll -= kGradeChances.at(grade)) >= 0) ++grade;
    return grade;
}

/// Offers one task of each of the list's kinds afresh. A task started and not claimed goes with the rest: the
/// player is warned of that before refreshing.
void deal(Context context, DailyList list) {
    DailyTasks& daily = Player{context}.record().dailyTask;
    for (const DailyTaskEntry& entry : tasks::entriesOf(daily, list)) daily.entries.erase(entry.sid);
    for (const DailyTaskRow& lowest : DailyTaskData) {
        // The row of the lowest grade stands for its whole kind. The sum below counts on the
        // grades of a kind having consecutive sids: grade 2 is the lowest sid plus 2.
        if (lowest.taskType != list || lowest.quality != 0) continue;
        const int sid = lowest.sid + drawGrade(context.random());
        daily.entries[sid] = DailyTaskEntry{sid};
    }
    (list == DailyList::Normal ? daily.normalTime : daily.allianceTime) = context.now() + kFreshInterval;
}

/// No push carries tasks, so a list dealt on joining an alliance would not show: everyone gets both from the start.
void dealFirstLists(Context context, PlayerRecord& record) {
    // Dealing sets this time, so zero means that no list was dealt yet. At later logins the player
    // keeps the lists as they are.
    if (record.dailyTask.normalTime != 0) return;
    deal(context, DailyList::Normal);
    deal(context, DailyList::Alliance);
    record.dailyTask = Player{context}.record().dailyTask;
}

// Finds a daily task on offer or ends the request. The table is checked too, so callers may use
// `DailyTaskData.at` with the sid. The result refers into the stored record: writing to it changes
// the player's task, and it must not be used once the entry is erased.
DailyTaskEntry& offered(const Player& player, int sid) {
    auto& entries = player.record().dailyTask.entries;
    require(entries.contains(sid) && DailyTaskData.find(sid), ReturnCode::NOT_FOUND);
    return entries.at(sid);
}

DailyTaskStarted startDaily(Context context, const StartDailyTask& request) {
    const Player player{context};
    DailyTaskEntry& entry = offered(player, request.sid);
    const DailyTaskRow& row = DailyTaskData.at(entry.sid);
    // A started task blocks its own list alone; one of the other list may run beside it.
    require(!tasks::startedOf(player.record().dailyTask, row.taskType), ReturnCode::ALREADY_IN_PROGRESS);
    entry.endTimeSec = context.now() + row.time;
    return {entry.endTimeSec};
}

DiamondsLeft speedUpDaily(Context context, const SpeedDailyTask& request) {
    const Player player{context};
    DailyTaskEntry& entry = offered(player, request.sid);
    require(entry.endTimeSec != 0, ReturnCode::NOT_IN_QUEUE);
    const Seconds left = entry.endTimeSec - context.now();
    if (left > 0) player.spendDiamonds(prices::hurry(static_cast<double>(left)));
    // `claimDaily` accepts an end time that is not zero and not later than now, so the mark has to
    // be such a value.
    entry.endTimeSec = DailyTaskEntry::kSpedUp;
    return {player.profile().gems};
}

void claimDaily(Context context, const FinishDailyTask& request) {
    const Player player{context};
    const Seconds endTime = offered(player, request.sid).endTimeSec;
    require(endTime != 0 && endTime <= context.now(), ReturnCode::CONDITIONS_NOT_MET);
    // With the entry gone, a second claim ends in NOT_FOUND. The reward can still be looked up, as
    // it comes from the table.
    player.record().dailyTask.entries.erase(request.sid);
    player.grant(DailyTaskData.at(request.sid).reward);
}

FreshDailyTask::Reply refreshDaily(Context context, const FreshDailyTask& request) {
    const Player player{context};
    require(request.list == DailyList::Normal || request.list == DailyList::Alliance, ReturnCode::UNKNOW_ERROR);
    // An early refresh costs diamonds by the seconds left and needs the player's consent in `pay`.
    // Once the wait is over it is free, even with `pay` set.
    if (const Seconds left = player.record().dailyTask.freshTimeOf(request.list) - context.now(); left > 0) {
        require(request.pay, ReturnCode::COOLING_DOWN);
        player.spendDiamonds(prices::hurry(static_cast<double>(left)));
    }
    deal(context, request.list);
    return {player.profile().gems, player.record().dailyTask};
}

}  // namespace

void registerTasks(Router& router) {
    router.onLogin.push_back(dealFirstLists);
    router.on(grant);
    router.on(claimTask);
    router.on(startDaily);
    router.on(speedUpDaily);
    router.on(claimDaily);
    router.on(refreshDaily);
}

}  // namespace morvask::devserver
