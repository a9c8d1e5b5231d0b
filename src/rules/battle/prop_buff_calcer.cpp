/*
 * Reads a camp's item buffs out of its code, one percentage per statistic. The public functions
 * differ only in the propBuff row they ask percentOf for and in whose code they pass.
 */
#include "rules/battle/prop_buff_calcer.h"

#include "rules/battle/battle_tables.h"
#include "rules/props/prop_table.h"

namespace morvask::PropBuffCalcer {
namespace {

/// The rows of the `propBuff` table.
enum ItemBuff { kDamageDealt = 1, kDamageReceived, kHit, kDodge, kCrit, kCritResist };

// A buff that is not set in the code, or whose item Prop_temp does not have, counts as 0 percent.
double percentOf(ItemBuff id, std::uint32_t code) {
    const PropBuffRow& buff = propBuff.at(id);
    const auto* item = buff.isSetIn(code) ? Prop_temp.find(buff.propId) : nullptr;
    return item ? item->percent : 0;
}

}  // namespace

// Dealt 20 against received 5 gives 15. The result is negative when the defender's items outweigh
// the attacker's.
double calcDamageInfluence(std::uint32_t attackerCode, std::uint32_t defenderCode) {
    return percentOf(kDamageDealt, attackerCode) - percentOf(kDamageReceived, defenderCode);
}

double calcAttackHitAdd(std::uint32_t attackerCode) {
    return percentOf(kHit, attackerCode);
}

double calcAttackCritAdd(std::uint32_t attackerCode) {
    return percentOf(kCrit, attackerCode);
}

double calcDefenceDodgeAdd(std::uint32_t defenderCode) {
    return percentOf(kDodge, defenderCode);
}

double calcDefenceCritResistAdd(std::uint32_t defenderCode) {
    return percentOf(kCritResist, defenderCode);
}

}  // namespace morvask::PropBuffCalcer
