#pragma once

/// The keys of the texts that game/tasks shows from its code.
namespace morvask::texts::tasks {

inline constexpr char kTasksRewardCouldntClaimed[] = "uy81";
inline constexpr char kNewDailyTasks[] = "uy164";

}  // namespace morvask::texts::tasks
