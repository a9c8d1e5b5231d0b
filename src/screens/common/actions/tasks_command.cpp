#include "screens/common/actions/tasks_command.h"

#include "game/tasks/task_requests.h"
#include "screens/common/actions/perform.h"

namespace morvask::Command {

void startDailyTask(int sid, Callback<> finish) {
    perform(StartDailyTaskCommand{{sid}}, finish);
}

void speedDailyTask(int sid, Callback<> finish) {
    perform(SpeedDailyTaskCommand{{sid}}, finish);
}

void finishDailyTask(int sid, Callback<> finish) {
    perform(FinishDailyTaskCommand{{sid}}, finish);
}

void freshDailyTask(protocol::DailyList list, bool pay, Callback<> finish) {
    perform(FreshDailyTaskCommand{{list, pay}}, finish);
}

}  // namespace morvask::Command
