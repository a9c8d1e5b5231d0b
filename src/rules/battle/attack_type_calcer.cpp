/*
 * Chooses the positions that an attack hits and scales its damage by how the two attack types
 * match. BattleSimulation calls getTargets once per attack and attackBonusCalc for each target
 * that is hit.
 */
#include "rules/battle/attack_type_calcer.h"

namespace morvask::AttackTypeCalcer {
namespace {

using enum AttackType;

constexpr double kStrongFactor = 1.25;
constexpr double kWeakFactor = 0.8;

/// The columns that a single-target or column attack tries, by the attacker's own column.
constexpr int kSearchOrder[kBattleColumns][kBattleColumns] = {{0, 1, 2}, {1, 2, 0}, {2, 1, 0}};

bool isStrong(AttackType src, AttackType des) {
    return (src == AT_1 && des == AT_4) || (src == AT_2 && des == AT_1) || (src == AT_3 && des == AT_2) ||
           (src == AT_4 && des == AT_3);
}

// Not the mirror of isStrong: AT_1 is weak against nothing, and AT_3 is weak against AT_1 while
// AT_1 against AT_3 is neutral.
bool isWeak(AttackType src, AttackType des) {
    return (src == AT_2 && des == AT_3) || (src == AT_3 && des == AT_1) || (src == AT_4 && des == AT_2);
}

}  // namespace

Targets getTargets(AttackType attackType, int srcLoc, const CampAircrafts& enemies) {
    Targets targets;
    const auto take = [&](int loc) {
        if (enemies[loc]) targets.locs[targets.size++] = loc;
    };
    // The back position is tried only if the front one is empty, and `take` ignores it if it is
    // empty too.
    const auto takeForemost = [&](int column) { take(enemies[column] ? column : column + kBattleColumns); };

    switch (attackType) {
        case AT_1:
            for (int column = 0; column < kBattleColumns; ++column) takeForemost(column);
            break;
        case AT_2:
            // An attacker at loc 4 stands in column 1 and so tries columns 1, 2, 0.
            for (const int column : kSearchOrder[srcLoc % kBattleColumns]) {
                if (targets.size == 0) takeForemost(column);
            }
            break;
        case AT_3:
            for (const int column : kSearchOrder[srcLoc % kBattleColumns]) {
                // Checked between columns and not between rows, so both squadrons of the first
                // occupied column are hit.
                if (targets.size > 0) break;
                take(column);
                take(column + kBattleColumns);
            }
            break;
        case AT_4:
            for (int loc = 0; loc < kBattlePositions; ++loc) take(loc);
            break;
    }
    return targets;
}

double attackBonusCalc(AttackType srcType, AttackType desType, double damage, double restraintAdd,
                       double antiRestraintAdd) {
    // The restraint values are percentage points: 15 against 5 gives a factor of 1.25 + 0.10 =
    // 1.35.
    if (isStrong(srcType, desType)) return damage * (kStrongFactor + (restraintAdd - antiRestraintAdd) / 100);
    if (isWeak(srcType, desType)) return damage * kWeakFactor;
    return damage;
}

}  // namespace morvask::AttackTypeCalcer
