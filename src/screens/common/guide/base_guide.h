#pragma once

#include "screens/common/guide/guide_hooks.h"

/// What the guide knows of the base and the ground outside it.
namespace morvask::guide {

/// The controls that a step can point at.
inline constexpr Trigger TGR_HOMEPAGE_COMMAND_CENTER{8};
inline constexpr Trigger TGR_HOMEPAGE_AIRCRAFT_FACTORY_1{9};
inline constexpr Trigger TGR_HOMEPAGE_OUTSIDE{10};
inline constexpr Trigger TGR_OUTSIDE_HOMEPAGE{12};
inline constexpr Trigger TGR_OUTSIDE_BUILD_LOC_1{30};
inline constexpr Trigger TGR_OUTSIDE_BUILD_LOC_2{31};
inline constexpr Trigger TGR_OUTSIDE_BUILD_LOC_3{32};

inline constexpr Milestone<> EVT_SWTICH_TO_BASE{40};
inline constexpr Milestone<> EVT_SWITCH_TO_OUTSIDE{41};

}  // namespace morvask::guide
