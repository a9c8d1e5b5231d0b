#pragma once

/// The keys of the tasks' texts that other features show.
namespace morvask::texts::tasks {

inline constexpr char kDailyTaskNotDone[] = "uy165";

}  // namespace morvask::texts::tasks
