/*
 * Compile-time text keys for the laboratory's tabs, tiers, costs and transport lines; a constant
 * holds a key to look up, not the words to show.
 */
#pragma once

/// The keys of the texts that screens/strengthening shows from its code.
namespace morvask::texts::strengthening {

inline constexpr char kLab[] = "uc367";
inline constexpr char kStrengthenTab[] = "uc368";
inline constexpr char kTransportTab[] = "uc369";
inline constexpr char kTier1[] = "uc370";
inline constexpr char kTier2[] = "uc371";
inline constexpr char kTier3[] = "uc372";
inline constexpr char kTier4[] = "uc373";
// The fifth tier breaks the run from uc370 to uc373, so a tier's key cannot be reckoned from its
// number; go through these constants.
inline constexpr char kTier5[] = "uc1075";
inline constexpr char kLabRules[] = "uc811";
inline constexpr char kCoreCount[] = "uc527";
inline constexpr char kLevelOfMax[] = "uc377";
inline constexpr char kStrengthenAttack[] = "uc375";
inline constexpr char kStrengthenHp[] = "uc376";
inline constexpr char kCost[] = "uc528";
inline constexpr char kAircraftName[] = "uc705";
inline constexpr char kBonus[] = "uc374";
inline constexpr char kBuyMissingCores[] = "uc380";
inline constexpr char kAttackStrengthened[] = "uc379";
inline constexpr char kHpStrengthened[] = "uc378";

inline constexpr char kLineUnlocksAt[] = "uc384";
inline constexpr char kChallengesUsed[] = "uc385";
inline constexpr char kNoChallengesLeft[] = "uc386";

}  // namespace morvask::texts::strengthening
