/*
 * Gives names to language keys, so that code passes a constant to Language::get instead of
 * repeating a raw key; as inline constants they can be included in several source files without
 * clashing definitions.
 */
#pragma once

/// The keys of the texts that screens/home shows from its code.
namespace morvask::texts::home {

inline constexpr char kReportAttack[] = "uc254";
inline constexpr char kReportAttacked[] = "uc255";
inline constexpr char kBattleReport[] = "uc700";
inline constexpr char kChatContent24Value[] = "uc704";
inline constexpr char kChatSystem24Value[] = "uc708";
inline constexpr char kReportDefense[] = "uc834";
inline constexpr char kSystem[] = "uc922";
inline constexpr char kArenaReport[] = "ug1349";
inline constexpr char kWorld[] = "uy105";
// HomePageReinforceWindow shows this at 0 seconds left, and kReinforcementsTheirWayCommander
// before that.
inline constexpr char kCommanderReinforcementsLandedAwait[] = "uy133";
inline constexpr char kGiftCouldntLoadedTry[] = "uy136";
inline constexpr char kMysteryGift[] = "uy137";
inline constexpr char kChatLine[] = "uy144";
inline constexpr char kBase[] = "uy155";
inline constexpr char kReinforcementsTheirWayCommander[] = "uy192";
inline constexpr char kClaim[] = "uy196";
inline constexpr char kAccessoriesUnlockCommanderLv[] = "uy199";

}  // namespace morvask::texts::home
