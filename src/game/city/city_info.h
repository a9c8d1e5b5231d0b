#pragma once

#include "rules/player/skill_box.h"
#include "rules/resources/resource.h"

namespace morvask {

/// The city's own values, its five holdings among them. Its buildings, queues, aircraft and marches are with their
/// managers.
struct CityInfo : Resources {
    int worldPositionX = 0;
    int worldPositionY = 0;
    /// The highest level of computer opponent that the player has attacked.
    int npcMaxLvl = 0;
    std::int64_t fighting = 0;
    std::int64_t achieve = 0;
    int militaryRank = 0;
    int seniorDLevel = 0;
    int honor = 0;
    int revenge = 0;
    /// The city's look.
    int showType = 0;
    /// The time up to which the holdings have grown.
    Seconds resourceTime = 0;
    SkillBox skillBox;
};

}  // namespace morvask
