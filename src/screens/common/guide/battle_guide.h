#pragma once

#include "screens/common/guide/guide_hooks.h"

/// What the guide knows of the battles' entries.
namespace morvask::guide {

inline constexpr Milestone<> EVT_GET_CHAPTER_FIGHT_DATA_COMPLETE{49};
inline constexpr Milestone<> EVT_GET_CHAPTER_FIGHT_DATA_FAIL{50};
/// These two hand over what comes next, starting the battle and leaving it; the step calls it when it is ready.
inline constexpr Milestone<const Callback<>&> EVT_FIRST_FIHGT_START_PREV{51};
inline constexpr Milestone<const Callback<>&> EVT_CHAPTER_FIGHT_COMPLETE{52};

}  // namespace morvask::guide
