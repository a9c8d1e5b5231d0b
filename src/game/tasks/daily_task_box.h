#pragma once

#include "rules/tasks/task_progress.h"

namespace morvask {

using protocol::DailyList;
using protocol::DailyTaskEntry;

/// The daily tasks on offer, in the personal and the alliance list. Times are on the synchronised clock's scale.
class DailyTaskBox {
public:
    /// A list runs one task at a time.
    struct Running {
        int sid;
        bool isCompleted;
    };

    /// Replaces both lists and their refresh times.
    void decode(const protocol::DailyTasks& record);

    /// By ascending sid.
    std::vector<DailyTaskEntry> getTasks(DailyList list) const { return tasks::entriesOf(tasks_, list); }
    /// 0 for a task not yet started; absent for one that is not on offer.
    std::optional<Seconds> getTaskTime(int sid) const;
    void setTaskTime(int sid, Seconds endTime) { tasks_.entries[sid] = {sid, endTime}; }
    void removeTask(int sid) { tasks_.entries.erase(sid); }
    std::optional<Running> checkDailyTask(DailyList list) const;

    /// From when on a list can be refreshed free of charge, and whether that time has come.
    Seconds getFreshTime(DailyList list) const { return tasks_.freshTimeOf(list); }
    bool isCanFresh(DailyList list) const;
    /// The badge: whether there is something to claim, to start or to refresh.
    bool getTip(DailyList list) const;

private:
    protocol::DailyTasks tasks_;
};

}  // namespace morvask
