#pragma once

#include <array>

#include "rules/battle/aircraft_logic_calcer.h"

namespace morvask {

/// The squad buffs in force for a camp. Every living squadron lends one; of each `buffType` the strongest counts.
class FightBuffCalcer {
public:
    static FightBuffCalcer getBuffList(const CampAircrafts& aircrafts);

    /// The buffs on one statistic: points to add, and a percentage. Percentages are summed, not compounded.
    struct Sum {
        double add = 0;
        double rate = 0;
    };

    Sum calcAttackHitAdd(AttackType desType) const { return sum(BuffAttrType::TYPE_HIT, desType); }
    Sum calcAttackCritAdd(AttackType desType) const { return sum(BuffAttrType::TYPE_CRIT, desType); }
    Sum calcDefenceDodgeAdd(AttackType srcType) const { return sum(BuffAttrType::TYPE_DODGE, srcType); }
    Sum calcDefenceCritResistAdd(AttackType srcType) const { return sum(BuffAttrType::TYPE_CRIT_RESIST, srcType); }

    /// The damage after the attacker's buffs.
    double calcAttackBuffAdd(double damage, AttackType desType) const;
    /// The damage after the defender's buffs.
    double calcDefenceBuffMin(double damage, AttackType srcType) const;

private:
    Sum sum(BuffAttrType attrType, AttackType against) const {
        return sums_[static_cast<int>(attrType) - 1][static_cast<int>(against) - 1];
    }
    void add(const BattleBuffRow& buff);

    std::array<std::array<Sum, kAircraftClasses>, kBuffAttrTypes> sums_{};
};

}  // namespace morvask
