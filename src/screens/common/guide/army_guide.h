#pragma once

#include "screens/common/guide/guide_hooks.h"

namespace morvask::protocol {
struct AircraftSlotList;
}

/// What the guide knows of the squads and their marches.
namespace morvask::guide {

/// The controls that a step can point at.
inline constexpr Trigger TGR_ARMY_TASK_ITEM_1_BACK_BUTTON{7};
inline constexpr Trigger TGR_ARMY_SET_MAX_FIGHT_BUTTON{19};
inline constexpr Trigger TGR_ARMY_SET_FIGHT_BUTTON{20};

inline constexpr Milestone<> EVT_ATTACK_GUIDE_WORLD_MAP_RES_LOC{43};
inline constexpr Milestone<> EVT_OPEN_ARMY_TASK_WINDOW{44};
inline constexpr Milestone<> EVT_OPEN_ARMY_TASK_BACK_CONFIRM_TIP{45};
inline constexpr Milestone<> EVT_CONFIRM_ARMY_TASK_BACK_CONFIRM_TIP{46};
/// With the squad on the board.
inline constexpr Milestone<const protocol::AircraftSlotList&> EVT_ENTER_ARMY_TEAM_SET_VIEW{48};

}  // namespace morvask::guide
