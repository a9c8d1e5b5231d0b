#pragma once

/// The keys of the texts that game/tasks shows from its code.
namespace morvask::texts::tasks {

inline constexpr char kTasksRewardCouldntClaimed[] = "uy81";
inline constexpr char kNewDailyTasks[] = "uy164";

/// A task's progress.
inline constexpr char kLevelNow[] = "uy61";
inline constexpr char kNotDoneYet[] = "uy62";
inline constexpr char kOutputNow[] = "uy63";
inline constexpr char kDone[] = "uy64";
inline constexpr char kIdleNow[] = "uy66";

}  // namespace morvask::texts::tasks
