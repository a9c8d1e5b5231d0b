#pragma once

#include "base/event.h"
#include "base/geometry.h"
#include "game/tasks/daily_task_box.h"

namespace morvask {

/// The groups in which the task window shows the main tasks.
enum class TaskGroup { Role, Base, Resource };

/// A main task that is granted and not yet claimed.
struct HeldTask {
    /// Its condition is met.
    bool finish = false;
    std::optional<TaskGroup> kind;
};

/// Runs the main tasks from the home page's entry on: asks the server for those that are unlocked, watches their
/// conditions and claims them. It also holds the daily tasks. A sid without a table row is ignored.
class TaskManager : public Manager<TaskManager> {
public:
    /// After a login has replaced the records, for views to redraw whole.
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};
    struct noticeMessage {
        /// Every held task has been checked; with the sids of those that are met.
        static constexpr Event<const std::vector<int>&> finishMainTask{"finishMainTask"};
        /// The tasks of one kind of condition have been checked again.
        static constexpr Event<> aircraftNumTask{"aircraftFinish"};
        static constexpr Event<> resourceTask{"resourceTask"};
        static constexpr Event<> pointTask{"pointTask"};
        static constexpr Event<> maxAttackNPCTask{"maxAttackNPCTask"};
        static constexpr Event<> buildingLvlTask{"buildingLvlTask"};
        /// Raised by the daily screens after a request of theirs has succeeded.
        static constexpr Event<> dailyTaskFresh{"dailyTaskFresh"};
    };

    DailyTaskBox dailyTask;

    TaskManager();

    /// Takes a login's records, without an event. No task counts as met until the next `flushData`.
    void decode(const protocol::MainTasks& main, const protocol::DailyTasks& daily);
    /// Asks for the tasks that are newly unlocked, if any, and then checks every held one.
    void flushData();
    /// Claims a held task, and shows and grants its award.
    void finishTask(int sid);

    /// By sid.
    const std::map<int, HeldTask>& getPlayerMainTask() const { return onTaskInfos_; }
    /// The held tasks that are met, by ascending sid.
    std::vector<int> getFinishedTask() const;
    /// 0 when none is held.
    int getMinSidTask() const { return onTaskInfos_.empty() ? 0 : onTaskInfos_.begin()->first; }
    bool isTaskHave(int sid) const { return onTaskInfos_.contains(sid); }
    /// Whether it has been claimed.
    bool isTaskFinished(int sid) const { return tasks::isFinished(taskInfos_, sid); }
    static std::optional<TaskGroup> getTaskKind(int sid);

    /// The home page's badge: whether a main task can be claimed or a daily list needs attention.
    bool hasTip() const;

    // How the task window words and pictures a task. An unknown sid gets an empty name.

    static std::string getTaskNameBySid(int sid);
    static std::string getDailyNameBySid(int sid);
    /// The key of a daily task's grade numeral.
    static const char* getRome(int sid);
    /// What a main task measures now, or that it is done; empty for a task that measures nothing.
    static std::string getCurrentTaskInfo(int sid, bool finish);
    struct HeadRes {
        std::string path;
        Vec2 scale;
    };
    /// Building icons are drawn larger than the others, and shown smaller.
    static HeadRes getTaskHeadRes(int sid);

private:
    void init();
    void registerPublicEvent();
    std::vector<int> checkNewTask() const;
    void getTask(std::vector<int> sids);
    void hold(const std::vector<int>& sids);
    void checkOwnTask();
    void recheck(TaskCondition::Kind kind, const Event<>& event);
    void claimed(int sid, const protocol::AwardData& award);
    void awardShown();

    tasks::FinishedWords taskInfos_;
    std::map<int, HeldTask> onTaskInfos_;
    bool isRegistered_ = false;
};

}  // namespace morvask
