#pragma once

#include "game/world/march_target_info.h"

namespace morvask {

enum class ArmyTag { Defence = 1, Battle, March, TransportLine, SupplyLine };

/// What the army window's squad is for.
struct ArmyPurpose {
    ArmyTag tag = ArmyTag::Defence;
    /// The campaign battle, the transport line or the stage of the supply line.
    int id = 0;
    /// Of a march.
    MarchTargetInfo target;
};

}  // namespace morvask
