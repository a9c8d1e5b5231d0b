#pragma once

#include "ui/windows/route_table.h"

/// The commander's own windows.
namespace morvask::routes {

/// The commander's profile, skills and friends.
struct PlayerInfo {
    static constexpr int kProfileTab = 1;
    static constexpr int kSkillsTab = 2;
    /// The friends and the black list, whose page the social feature makes (player_info_pages.h).
    static constexpr int kSocialTab = 3;

    int tab = kProfileTab;
};

struct Settings {};

struct Help {};

}  // namespace morvask::routes
