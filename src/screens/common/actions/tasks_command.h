#pragma once

#include "base/callback.h"
#include "protocol/tasks/task_records.h"

/// The player's actions on the daily tasks; see building_command.h.
namespace morvask::Command {

void startDailyTask(int sid, Callback<> finish = {});
/// The server settles the price.
void speedDailyTask(int sid, Callback<> finish = {});
/// The reward is granted to the models before `finish`; the caller only shows it.
void finishDailyTask(int sid, Callback<> finish = {});
void freshDailyTask(protocol::DailyList list, bool pay, Callback<> finish = {});

}  // namespace morvask::Command
