#include "screens/common/actions/tasks_command.h"

#include "game/tasks/task_requests.h"
#include "net/request.h"

namespace morvask::Command {
namespace {

/// The daily commands show a refusal themselves.
template <class Request>
void sendReported(Request command, Callback<> finish) {
    // Unowned: it holds only the caller's callback, which checks its own owner.
    exec(std::move(command), Request::Done::unowned([finish](ReturnCode state, const typename Request::Reply&) {
             if (state == ReturnCode::SUCCESS && finish) finish();
         }));
}

}  // namespace

void startDailyTask(int sid, Callback<> finish) {
    sendReported(StartDailyTaskCommand{{sid}}, finish);
}

void speedDailyTask(int sid, Callback<> finish) {
    sendReported(SpeedDailyTaskCommand{{sid}}, finish);
}

void finishDailyTask(int sid, Callback<> finish) {
    sendReported(FinishDailyTaskCommand{{sid}}, finish);
}

void freshDailyTask(protocol::DailyList list, bool pay, Callback<> finish) {
    sendReported(FreshDailyTaskCommand{{list, pay}}, finish);
}

}  // namespace morvask::Command
