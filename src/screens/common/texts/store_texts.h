#pragma once

/// The keys of the store's and the bag's texts that other features show.
namespace morvask::texts::store {

inline constexpr char kDiamondsShort[] = "uc15";
inline constexpr char kToTheStore[] = "ug103";
inline constexpr char kNotNow[] = "ug104";
inline constexpr char kUseFailed[] = "uc34";
inline constexpr char kBoughtAndUsed[] = "uc36";
inline constexpr char kBought[] = "uc64";
inline constexpr char kNoneLeft[] = "uc152";
inline constexpr char kItemTitle26Value[] = "uc310";
inline constexpr char kAmount[] = "uc311";
inline constexpr char kDontAskAgain[] = "uc353";
inline constexpr char kVipPointsOfNeed[] = "uc472";

}  // namespace morvask::texts::store
