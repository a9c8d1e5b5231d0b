#pragma once

#include <cstdint>

/// Turns the item buffs that the camps brought into a battle (`playerBuffCode`) into points and percent.
namespace morvask::PropBuffCalcer {

/// The percentage by which the two camps' items change the attacker's damage.
double calcDamageInfluence(std::uint32_t attackerCode, std::uint32_t defenderCode);
double calcAttackHitAdd(std::uint32_t attackerCode);
double calcAttackCritAdd(std::uint32_t attackerCode);
double calcDefenceDodgeAdd(std::uint32_t defenderCode);
double calcDefenceCritResistAdd(std::uint32_t defenderCode);

}  // namespace morvask::PropBuffCalcer
