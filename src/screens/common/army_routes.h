#pragma once

#include "game/world/march_target_info.h"
#include "screens/common/routes.h"

/// The army window, to choose a squad and send it against something.
namespace morvask::routes {

/// The caller has checked that the target may be attacked.
struct ArmyForMarch {
    MarchTargetInfo target;
};

struct ArmyForTransportLine {
    int id = 0;
};

struct ArmyForSupplyLine {
    int sid = 0;
};

}  // namespace morvask::routes
