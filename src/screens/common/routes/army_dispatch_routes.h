#pragma once

#include "game/world/march_target_info.h"
#include "ui/windows/route_table.h"

/// The army window, to choose and send a squad for a purpose.
namespace morvask::routes {

/// The army window, to choose the squad for a campaign battle.
struct ArmyForBattle {
    int battleSid = 0;
};

/// The same for a challenge of a transport line, and for a stage of the supply line.
struct ArmyForTransportLine {
    int id = 0;
};
struct ArmyForSupplyLine {
    int sid = 0;
};

/// The army window, to send a squad against a cell. The opener has made the attack check.
struct ArmyForMarch {
    MarchTargetInfo target;
    bool replacesTop = false;
};

}  // namespace morvask::routes
