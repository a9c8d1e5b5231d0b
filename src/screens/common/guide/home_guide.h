#pragma once

#include "screens/common/guide/guide_hooks.h"

/// What the guide knows of the home page's bars.
namespace morvask::guide {

/// The controls that a step can point at.
inline constexpr Trigger TGR_HOMEPAGE_SWITCH_BUTTON{1};
inline constexpr Trigger TGR_HOMEPAGE_CHATPER_BUTTON{4};
inline constexpr Trigger TGR_HOMEPAGE_TASK_BUTTON{5};
inline constexpr Trigger TGR_HOMEPAGE_ARMY_TASK_BUTTON{6};
inline constexpr Trigger TGR_HOMEPAGE_PLAYER_PHOTO{11};

}  // namespace morvask::guide
