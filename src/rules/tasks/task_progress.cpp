/*
 * Decides which main tasks are claimed or open, whether a player meets a task's condition, and
 * which daily entries belong to a list. Claimed tasks are kept as bits, 32 to a word, in a map
 * keyed by word index; isFinished and setFinished share that layout, and isOpen builds on it.
 * Achievements::meets gets the player's figures through virtual methods.
 */
#include "rules/tasks/task_progress.h"

#include <algorithm>

#include "base/calendar.h"
#include "rules/aircraft/aircraft_table.h"

namespace morvask::tasks {
namespace {

constexpr int kTasksPerWord = 32;

std::uint32_t bitOf(int sid) {
    return 1U << (sid % kTasksPerWord);
}

}  // namespace

bool isFinished(const FinishedWords& words, int sid) {
    const auto word = words.find(sid / kTasksPerWord);
    // Sid 70 is bit 6 of word 2. A word that is not in the map means that none of its 32 tasks is
    // claimed.
    return sid > 0 && word != words.end() && (word->second.bits & bitOf(sid)) != 0;
}

void setFinished(FinishedWords& words, int sid) {
    if (sid <= 0) return;
    protocol::FinishedTaskWord& word = words[sid / kTasksPerWord];
    // The old bits are kept, so setting a sid twice changes nothing.
    word = {sid / kTasksPerWord, word.bits | bitOf(sid)};
}

bool isOpen(const FinishedWords& words, const TaskRow& task) {
    // A task without prerequisites is open until it is claimed.
    return !isFinished(words, task.sid) &&
           std::ranges::all_of(task.limitSids, [&](int sid) { return isFinished(words, sid); });
}

bool Achievements::meets(const TaskCondition& condition) const {
    using enum TaskCondition::Kind;
    const auto& [kind, p1, p2] = condition;
    switch (kind) {
        case SECTION: return isBattleFinished(p1);
        case ATTACK_NPC: return maxAttackedNpcLevel() >= p1;
        case BUILDING: return highestLevelOf(buildings(), static_cast<BuildingKind>(p1)) >= p2;
        case AIRCRAFT: return isAircraftSid(p1) && idleAircraft(p1) >= p2;
        case YEILD: {
            // Output is per minute and p2 per hour, so 12.5 a minute meets a p2 of 750. The range
            // check comes first, so output is not asked about titanium or an unknown id.
            const auto resource = static_cast<ResourceId>(p1);
            return resource >= ResourceId::Money && resource <= ResourceId::Aluminium &&
                   output(resource) * kMinutesPerHour >= static_cast<double>(p2);
        }
    }
    // Reached when kind holds a value outside the enumeration; such a condition is never met.
    return false;
}

std::vector<protocol::DailyTaskEntry> entriesOf(const protocol::DailyTasks& daily, protocol::DailyList list) {
    std::vector<protocol::DailyTaskEntry> entries;
    for (const auto& [sid, entry] : daily.entries) {
        if (const DailyTaskRow* row = DailyTaskData.find(sid); row && row->taskType == list) entries.push_back(entry);
    }
    return entries;
}

std::optional<protocol::DailyTaskEntry> startedOf(const protocol::DailyTasks& daily, protocol::DailyList list) {
    // The loop keeps the returned vector alive, and the entry leaves as a copy. If several have
    // been started, the first is given.
    for (const protocol::DailyTaskEntry& entry : entriesOf(daily, list)) {
        if (entry.endTimeSec != 0) return entry;
    }
    return std::nullopt;
}

}  // namespace morvask::tasks
