/*
 * Names the language keys used by the campaign screens.
 */
#pragma once

/// The keys of the texts that screens/campaign shows from its code.
namespace morvask::texts::campaign {

inline constexpr char kRed20Value[] = "uc312";
inline constexpr char kChapter[] = "ug200";
inline constexpr char kFraction[] = "ug201";
inline constexpr char kItemTitle26Value[] = "ug220";
inline constexpr char kLv[] = "ug221";
// This text and the next are given the same arguments in the same order, so they must stay
// interchangeable.
inline constexpr char kLvEarnStarsChapter[] = "ug222";
inline constexpr char kLvActiveEarnStars[] = "ug223";
inline constexpr char kNotActiveYet[] = "ug224";
inline constexpr char kCampaign[] = "ug250";
inline constexpr char kSwitchTitleTwoValue[] = "ug251";
// Used while energy is below its limit; kEnergyUg257 takes over from the limit upwards.
inline constexpr char kEnergy[] = "ug252";
inline constexpr char kTimesCount[] = "ug254";
inline constexpr char kGreen20Value[] = "ug255";
inline constexpr char kEnergyUg257[] = "ug257";

}  // namespace morvask::texts::campaign
