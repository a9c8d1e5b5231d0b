#include "devserver/seeds.h"
#include "devserver/tasks/stored_achievements.h"

namespace morvask::devserver::seed {

/// The built-up player's main tasks: every one its base and battles have met is claimed, as a player who has played
/// this far would have claimed it, so that the list shows the goals still ahead. The rewards are not granted again.
void tasks(const Player& player) {
    const StoredAchievements achieved{player};
    tasks::FinishedWords& finished = player.record().task.finished;
    // Each attack task asks for an attack of its own: the one attack on record is left to the first still open.
    const auto asksForAnAttack = [](const TaskRow& row) { return taskRange::MAXNPC.contains(row.sid); };
    for (bool claimed = true; claimed;) {
        claimed = false;
        for (const TaskRow& row : TaskData) {
            if (!tasks::isOpen(finished, row) || asksForAnAttack(row) || !achieved.meets(row.initCondition)) continue;
            tasks::setFinished(finished, row.sid);
            claimed = true;
        }
    }
}

}  // namespace morvask::devserver::seed
