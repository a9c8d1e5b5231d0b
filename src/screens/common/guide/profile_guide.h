#pragma once

#include "screens/common/guide/guide_hooks.h"

/// What the guide knows of the commander's window.
namespace morvask::guide {

/// The controls that a step can point at.
inline constexpr Trigger TGR_PLAYER_INFO_LV_UP_DOMINANCE_BUTTON{27};
inline constexpr Trigger TGR_PLAYER_INFO_LV_UP_DOMINANCE_CONFIRM_BUTTON{28};

inline constexpr Milestone<> EVT_PLAYER_NAME_CHANGED{53};
inline constexpr Milestone<> EVT_LV_UP_DOMINANCE_VIEW_CREATED{61};
/// When the guide takes over, the pop-up closes itself.
inline constexpr Milestone<> EVT_LV_UP_DOMINANCE_COMPLETE{62};

}  // namespace morvask::guide
