/*
 * Carries the server's replies about daily tasks into the client's records. The replies change the
 * daily box held by `TaskManager`, and some also set the diamonds or grant a reward.
 */
#include "game/tasks/task_requests.h"

#include "game/award/award_data_decoder.h"
#include "game/feedback.h"
#include "game/player/player_instance.h"
#include "game/tasks/task_manager.h"
#include "game/tasks/tasks_texts.h"
#include "services/game_utils.h"
#include "services/language.h"

namespace morvask {

void StartDailyTaskCommand::apply(const Reply& reply) const {
    TaskManager::get().dailyTask.setTaskTime(request.sid, GameUtils::modifyTimeZone(reply.endTimeSec));
}

void FinishDailyTaskCommand::apply(const Reply&) const {
    TaskManager::get().dailyTask.removeTask(request.sid);
    // A sid without a row still leaves the list, but grants nothing.
    if (const DailyTaskRow* row = DailyTaskData.find(request.sid)) AwardDataDecoder::addAWard(row->reward);
}

void FreshDailyTaskCommand::apply(const Reply& reply) const {
    // The reply carries the new balance, not the price, so it replaces the client's figure.
    PlayerInstance::get().setDiamond(reply.gems);
    TaskManager::get().dailyTask.decode(reply.tasks);
    Feedback::get().toast(Language::get(texts::tasks::kNewDailyTasks));
}

void SpeedDailyTaskCommand::apply(const Reply& reply) const {
    PlayerInstance::get().setDiamond(reply.gems);
    TaskManager::get().dailyTask.setTaskTime(request.sid, DailyTaskEntry::kSpedUp);
}

}  // namespace morvask
