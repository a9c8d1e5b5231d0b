/*
 * Gives names to the profile's text keys, so that code refers to a constant and the wording stays
 * behind the key.
 */
#pragma once

/// The keys of the texts that screens/common/texts shows from its code.
namespace morvask::texts::profile {

inline constexpr char kClaim[] = "uc438";
inline constexpr char kLevelUp[] = "uc930";
inline constexpr char kCongratulationsCommanderReachedLv[] = "uc931";
inline constexpr char kGo[] = "uc933";
inline constexpr char kNotEnoughHonorMedals[] = "uc990";
inline constexpr char kAdvancedCommandRaised[] = "uc991";
inline constexpr char kAdvancedCommandCantPass[] = "uc992";
inline constexpr char kPromoteAdvancedCommand[] = "uc1030";
inline constexpr char kConsumeHonorMedalRevenge[] = "uc1031";
inline constexpr char kCurrentLevelLv[] = "uc1032";
inline constexpr char kMaxLevelLv[] = "uc1033";
inline constexpr char kMedalsCost[] = "uc1034";
inline constexpr char kRevengePointsCost[] = "uc1035";
inline constexpr char kExtraTroopsCapacity[] = "uc1036";
inline constexpr char kIncrease[] = "uc1037";
inline constexpr char kInsufficientRevengePoint[] = "uc1038";
// The prefix is uy here, where the keys above have uc; it is part of the key, so the number alone
// does not identify a text.
inline constexpr char kRewards[] = "uy67";

}  // namespace morvask::texts::profile
