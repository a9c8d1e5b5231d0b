#pragma once

#include "screens/common/guide/guide_hooks.h"

/// What the guide knows of the buildings, the plants and the aircraft factory.
namespace morvask::guide {

/// The controls that a step can point at.
inline constexpr Trigger TGR_AIRCRAFT_PRODUCT_ITEM_1_EXPAND_BUTTON{21};
inline constexpr Trigger TGR_AIRCRAFT_PRODUCT_ITEM_PRODUCT_BUTTON{22};
inline constexpr Trigger TGR_AIRCRAFT_PRODUCTING_ITEM_INCR_BUTTON{23};
inline constexpr Trigger TGR_BUILDING_LV_UP_BUTTON{29};
inline constexpr Trigger TGR_OUTSIDE_RES_BUILD_1_EXPLAND_BUTTON{33};
inline constexpr Trigger TGR_OUTSIDE_RES_BUILD_2_EXPLAND_BUTTON{34};
inline constexpr Trigger TGR_OUTSIDE_RES_BUILD_3_EXPLAND_BUTTON{35};
inline constexpr Trigger TGR_OUTSIDE_RES_BUILD_BUILD_BUTTON{36};

/// With the list that holds the row.
inline constexpr Milestone<Node&> EVT_AIRCRAFT_PRODUCT_1_CREATED{54};
inline constexpr Milestone<> EVT_AIRCRAFT_PRODUCT_1_EXPLANDED{55};
/// With the aircraft's sid.
inline constexpr Milestone<int> EVT_AIRCRAFT_PRODUCT_STARTED{56};
inline constexpr Milestone<> EVT_ADD_SPEED_AIRCRAFT_PRODUCE_ALTER_OPEN{59};
inline constexpr Milestone<> EVT_ADD_SPEED_AIRCRAFT_PRODUCE_ALTER_CLOSE{60};
inline constexpr Milestone<> EVT_BUILDING_BUILD_VIEW_CREATED{63};
inline constexpr Milestone<> EVT_BUILDING_BUILD_FREE_ADD_SPEED_COMPLETED{64};
inline constexpr Milestone<> EVT_RES_BUILD_ITEM_EXPLAND{65};

}  // namespace morvask::guide
