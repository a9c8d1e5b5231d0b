#pragma once

#include "screens/common/guide/guide_hooks.h"

/// What the guide knows of the world map.
namespace morvask::guide {

/// The controls that a step can point at.
inline constexpr Trigger TGR_WORLD_MAP_VIEW{2};
inline constexpr Trigger TGR_WORLD_MAP_CELL_INFO_ATTACK_BUTTON{3};

inline constexpr Milestone<> EVT_SWTICH_TO_WORLD_MAP{39};
inline constexpr Milestone<> EVT_OPEN_WORLD_MAP_CELL_INFO{42};

}  // namespace morvask::guide
