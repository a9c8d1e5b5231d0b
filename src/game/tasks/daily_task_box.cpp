/*
 * Holds the daily tasks and works out a list's state by comparing its times with the clock.
 * `decode` converts the server's times once, so the queries compare them directly. `setTaskTime`
 * stores its time unconverted, so callers must pass one on the clock's scale.
 */
#include "game/tasks/daily_task_box.h"

#include "services/game_utils.h"

namespace morvask {
namespace {

bool hasCome(Seconds time) {
    // The exact second counts as come: 0 seconds left gives true, 1 second left gives false.
    return TimeUtils::secondsUntil(time) <= 0;
}

}  // namespace

void DailyTaskBox::decode(const protocol::DailyTasks& record) {
    tasks_ = record;
    for (Seconds* time : {&tasks_.normalTime, &tasks_.allianceTime, &tasks_.vipTime}) {
        *time = GameUtils::modifyTimeZone(*time);
    }
    for (auto& [sid, entry] : tasks_.entries) {
        // Only values above `kSpedUp` are times. The others are states, and a shift would make
        // them look like end times.
        if (entry.endTimeSec > DailyTaskEntry::kSpedUp) entry.endTimeSec = GameUtils::modifyTimeZone(entry.endTimeSec);
    }
}

std::optional<Seconds> DailyTaskBox::getTaskTime(int sid) const {
    const auto found = tasks_.entries.find(sid);
    return found == tasks_.entries.end() ? std::nullopt : std::optional{found->second.endTimeSec};
}

std::optional<DailyTaskBox::Running> DailyTaskBox::checkDailyTask(DailyList list) const {
    const std::optional<DailyTaskEntry> started = tasks::startedOf(tasks_, list);
    if (!started) return std::nullopt;
    return Running{started->sid, hasCome(started->endTimeSec)};
}

bool DailyTaskBox::isCanFresh(DailyList list) const {
    return hasCome(getFreshTime(list));
}

bool DailyTaskBox::getTip(DailyList list) const {
    // An empty list shows the badge only when a refresh is free. A list with tasks shows it when
    // none is running or the running one is completed, so it is off only while a task still needs
    // time.
    if (getTasks(list).empty()) return isCanFresh(list);
    const std::optional<Running> running = checkDailyTask(list);
    return !running || running->isCompleted;
}

}  // namespace morvask
