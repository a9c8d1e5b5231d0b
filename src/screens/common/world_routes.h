#pragma once

#include <string>

#include "game/world/march_target_info.h"

/// What leads to the world map's pop-ups, and what they lead to.
namespace morvask::routes {

/// The army window, to send a squad against a cell. The opener has made the attack check.
struct ArmyForMarch {
    MarchTargetInfo target;
    bool replacesTop = false;
};

/// The mail editor, addressed to a player.
struct MailTo {
    std::string playerName;
};

}  // namespace morvask::routes
