#pragma once

#include <array>
#include <string>
#include <string_view>

#include "base/geometry.h"

/// Where icons lie and how large they are shown.
namespace morvask::IconManager {

/// Goes before every icon path that a rule table holds.
inline constexpr std::string_view iconPath = "res/images/icon/";
inline constexpr Size iconSize{100, 100};

/// Items, resources and skills in lists and pop-ups.
inline constexpr double baseScale = 68.0 / 100;
inline constexpr double resScale = 55.0 / 100;
inline constexpr double awardScale = 1;
/// Heads among the losses of a battle report.
inline constexpr double chatScale = 72.0 / 130;
inline constexpr double halfScale = 0.5;

struct SkillRes {
    /// Under `iconPath`.
    const char* icon;
    const char* nameKey;
};

/// Skill 1 comes first.
inline constexpr std::array<SkillRes, 12> skillRes{{
    {"aircraft/aircraftBaseAttributeIcon/hit.png", "f18"},
    {"aircraft/aircraftBaseAttributeIcon/dodge.png", "f19"},
    {"aircraft/aircraftBaseAttributeIcon/crit.png", "f20"},
    {"aircraft/aircraftBaseAttributeIcon/armor.png", "f21"},
    {"player/playerSkillIcon/banshee1.png", "f22"},
    {"player/playerSkillIcon/parade1.png", "f23"},
    {"player/playerSkillIcon/lightning1.png", "f24"},
    {"player/playerSkillIcon/fortress1.png", "f25"},
    {"player/playerSkillIcon/banshee2.png", "f26"},
    {"player/playerSkillIcon/parade2.png", "f27"},
    {"player/playerSkillIcon/lightning2.png", "f28"},
    {"player/playerSkillIcon/fortress2.png", "f29"},
}};

/// The resource path of an icon that a rule table names.
inline std::string pathOf(std::string_view icon) {
    return std::string{iconPath}.append(icon);
}

}  // namespace morvask::IconManager
