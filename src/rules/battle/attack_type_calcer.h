#pragma once

#include <array>

#include "rules/battle/aircraft_logic_calcer.h"

/// What depends on an aircraft's attack type: whom it hits, and whom it hits harder.
namespace morvask::AttackTypeCalcer {

/// Enemy positions, in the order in which their random numbers are drawn.
struct Targets {
    std::array<int, kBattlePositions> locs{};
    int size = 0;

    const int* begin() const { return locs.data(); }
    const int* end() const { return locs.data() + size; }
};

Targets getTargets(AttackType attackType, int srcLoc, const CampAircrafts& enemies);

/// The damage after the factor of `srcType` against `desType`. The restraint values count only for a strong attack.
double attackBonusCalc(AttackType srcType, AttackType desType, double damage, double restraintAdd,
                       double antiRestraintAdd);

}  // namespace morvask::AttackTypeCalcer
