#pragma once

#include <iterator>

#include "base/geometry.h"
#include "rules/buildings/locations.h"

/// What lies where on the ground picture of the outside area.
namespace morvask::HomePageOutSideConfig {

inline constexpr Size kContentSize{896, 1080};
inline constexpr Vec2 kPortalCentre{119, 688};

struct Plot {
    Vec2 centre;
    /// A higher one is drawn above a lower one.
    int show;
};

/// By ascending location.
inline constexpr Plot kPlots[] = {
    {{129, 804}, 13}, {{301, 796}, 12}, {{568, 789}, 5},  {{752, 818}, 4},  {{769, 641}, 9},  {{151, 941}, 8},
    {{284, 879}, 7},  {{438, 852}, 6},  {{619, 889}, 2},  {{411, 507}, 18}, {{450, 729}, 11}, {{262, 542}, 19},
    {{392, 613}, 15}, {{636, 700}, 10}, {{100, 438}, 24}, {{291, 453}, 23}, {{546, 447}, 17}, {{598, 534}, 14},
    {{686, 387}, 16}, {{108, 294}, 26}, {{244, 353}, 25}, {{424, 390}, 22}, {{556, 330}, 21}, {{731, 301}, 20},
    {{221, 204}, 28}, {{115, 117}, 34}, {{279, 76}, 33},  {{450, 950}, 3},  {{727, 947}, 1},  {{429, 191}, 29},
    {{461, 106}, 32}, {{611, 171}, 27}, {{661, 78}, 31},  {{789, 136}, 30},
};
static_assert(std::size(kPlots) == kLastPlantSlot - kFirstPlantSlot + 1);

/// The bottom left corners of the pieces of water that show through the ground, from "outSideBaseWater1.png" on.
inline constexpr Vec2 kWaterCorners[] = {
    {0, 836},   {796, 888}, {0, 649}, {0, 330},   {141, 568}, {472, 571}, {834, 657},
    {622, 118}, {749, 0},   {0, 46},  {302, 210}, {295, 45},  {0, 0},
};

}  // namespace morvask::HomePageOutSideConfig
