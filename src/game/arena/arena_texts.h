#pragma once

/// The keys of the texts that game/arena shows from its code.
namespace morvask::texts::arena {

inline constexpr char kSpendArenaChallenge[] = "ug1307";
inline constexpr char kCantBuyChallengesToday[] = "ug1309";
inline constexpr char kChancesChallengeArenaFull[] = "ug1316";
inline constexpr char kSpendEndCooldown[] = "ug1319";
inline constexpr char kChallengeAgain[] = "ug1320";
inline constexpr char kChallengePurchased[] = "ug1321";

}  // namespace morvask::texts::arena
