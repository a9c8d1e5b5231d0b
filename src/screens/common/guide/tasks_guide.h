#pragma once

#include "screens/common/guide/guide_hooks.h"

/// What the guide knows of the tasks.
namespace morvask::guide {

/// The controls that a step can point at.
inline constexpr Trigger TGR_TASK_WINDOW_FINISH_BUTTON{37};

inline constexpr Milestone<> EVT_TASK_MAIN_CREATED{66};

}  // namespace morvask::guide
