/*
 * Boils a camp's squadron buffs down to points and percent per statistic and aircraft class.
 * getBuffList keeps the strongest row of each buffType, and add then spreads each kept row over
 * the classes it targets. The damage methods read those sums back.
 */
#include "rules/battle/fight_buff_calcer.h"

#include <algorithm>

namespace morvask {

FightBuffCalcer FightBuffCalcer::getBuffList(const CampAircrafts& aircrafts) {
    std::array<const BattleBuffRow*, kBattlePositions> strongest{};
    for (const auto& aircraft : aircrafts) {
        if (!aircraft) continue;
        const BattleBuffRow& buff = aircraft->buff();
        // Finds the slot that already holds this buffType, else the first empty one. The result is
        // dereferenced unchecked, so a camp must not bring more distinct types than there are
        // slots.
        const BattleBuffRow*& held = *std::ranges::find_if(
            strongest, [&](const BattleBuffRow* row) { return !row || row->buffType == buff.buffType; });
        if (!held || buff.value > held->value) held = &buff;
    }

    FightBuffCalcer buffs;
    for (const BattleBuffRow* buff : strongest) {
        if (buff) buffs.add(*buff);
    }
    return buffs;
}

void FightBuffCalcer::add(const BattleBuffRow& buff) {
    for (int against = 1; against <= kAircraftClasses; ++against) {
        if (buff.target != BattleBuffRow::kAnyTarget && buff.target != against) continue;
        Sum& sum = sums_.at(static_cast<int>(buff.attrType) - 1)[against - 1];
        (buff.computeType == BuffComputeType::CLAC_TYPE_ADD ? sum.add : sum.rate) += buff.value;
    }
}

// The percentage scales the base damage only: 200 damage with 10 percent and 5 points becomes 200
// * 1.1 + 5 = 225.
double FightBuffCalcer::calcAttackBuffAdd(double damage, AttackType desType) const {
    const Sum increase = sum(BuffAttrType::TYPE_DAMAGE_INCR, desType);
    return damage * (1 + increase.rate / 100) + increase.add;
}

double FightBuffCalcer::calcDefenceBuffMin(double damage, AttackType srcType) const {
    const Sum reduction = sum(BuffAttrType::TYPE_DAMAGE_DECR, srcType);
    return damage * (1 - reduction.rate / 100) - reduction.add;
}

}  // namespace morvask
