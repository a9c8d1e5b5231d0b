#pragma once

#include <optional>

#include "rules/buildings/locations.h"
#include "rules/resources/resource.h"
#include "rules/tasks/task_tables.h"

// When a task is unlocked and when it is done. The client shows it by these rules and the server checks it by them.
namespace morvask::tasks {

using FinishedWords = std::map<int, protocol::FinishedTaskWord>;

/// Whether a main task has been claimed. Sid 0 never is.
bool isFinished(const FinishedWords& words, int sid);
void setFinished(FinishedWords& words, int sid);

/// Whether a main task is not yet claimed, and all its prerequisites are.
bool isOpen(const FinishedWords& words, const TaskRow& task);

/// What the conditions ask of a player.
class Achievements {
public:
    virtual ~Achievements() = default;

    bool meets(const TaskCondition& condition) const;

private:
    virtual bool isBattleFinished(int battleSid) const = 0;
    virtual int maxAttackedNpcLevel() const = 0;
    virtual const BuildingInfos& buildings() const = 0;
    virtual std::int64_t idleAircraft(int sid) const = 0;
    /// Per minute, with every bonus.
    virtual double output(ResourceId resource) const = 0;
};

/// The entries of one list, by ascending sid. An entry without a row is in neither.
std::vector<protocol::DailyTaskEntry> entriesOf(const protocol::DailyTasks& daily, protocol::DailyList list);

/// The entry of a list that has been started and not yet claimed.
std::optional<protocol::DailyTaskEntry> startedOf(const protocol::DailyTasks& daily, protocol::DailyList list);

}  // namespace morvask::tasks
