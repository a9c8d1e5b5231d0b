#pragma once

#include "screens/common/guide/guide_hooks.h"

/// What the guide knows of the campaign's chapters.
namespace morvask::guide {

/// The controls that a step can point at.
inline constexpr Trigger TGR_CHAPTER_1_BATTLE_1{13};
inline constexpr Trigger TGR_CHAPTER_1_BATTLE_2{14};
inline constexpr Trigger TGR_CHAPTER_1_BATTLE_3{15};
inline constexpr Trigger TGR_CHAPTER_1_BATTLE_4{16};
inline constexpr Trigger TGR_CHAPTER_1_BATTLE_5{17};
inline constexpr Trigger TGR_CHAPTER_1_BATTLE_6{18};

inline constexpr Milestone<> EVT_ENTER_CAMPAIGN_INFO_WINDOW{47};

}  // namespace morvask::guide
