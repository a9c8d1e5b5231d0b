#pragma once

#include "engine/scene/node.h"
#include "protocol/award/award_data.h"

/// What the task rows open: a task's reward, and the place where a main task is worked on.
namespace morvask::tasks {

enum class TaskKind { Main, Daily };

/// An untitled sheet with the name, the progress, and the reward.
void showRewardInfoWindow(int sid, bool finish, const protocol::AwardData& award, TaskKind kind);

/// Closes the window that holds `from` first. Does nothing for a daily task, and nothing more for a sid of no
/// category.
void openWindowBySid(int sid, TaskKind kind, Node& from);

}  // namespace morvask::tasks
