/*
 * Gathers the language keys in one place, so that code names a constant instead of repeating a
 * literal. The values are looked up, not shown: a changed one must match a key in the language
 * data, whereas a constant's name is free.
 */
#pragma once

/// The keys of the texts that screens/battle shows from its code.
namespace morvask::texts::battle {

inline constexpr char kRomanNumerals[] = "greece_num";
inline constexpr char kEnemyForces[] = "uc1015";
inline constexpr char kSkip[] = "ug401";
inline constexpr char kUnknown[] = "ug403";
inline constexpr char kLv[] = "ug404";
inline constexpr char kRound[] = "ug405";
inline constexpr char kAircraftRepair[] = "ug407";
inline constexpr char kRepair[] = "ug408";
inline constexpr char kReplay[] = "ug421";
inline constexpr char kAttacker[] = "ug422";
inline constexpr char kDefender[] = "ug423";
inline constexpr char kDontGiveUpCommander[] = "ug424";
inline constexpr char kTipFewerAircraftLose[] = "ug441";
inline constexpr char kBlackWing[] = "ug1199";

}  // namespace morvask::texts::battle
