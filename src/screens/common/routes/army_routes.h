#pragma once

#include "game/world/march_target_info.h"
#include "ui/windows/route_table.h"

/// The army window, for each purpose it is opened for.
namespace morvask::routes {

/// The army window with the defence squad.
struct Army {
    static constexpr int kSquadTab = 1;
    static constexpr int kMarchesTab = 2;
    /// The aircraft that wait for repair.
    static constexpr int kRepairTab = 3;

    int tab = kSquadTab;
};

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
