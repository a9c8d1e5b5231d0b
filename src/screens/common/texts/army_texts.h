#pragma once

/// The keys of the squads' and the repair's texts that other features show.
namespace morvask::texts::army {

inline constexpr char kDiamondsShortForRepair[] = "uc226";
inline constexpr char kGoldShortForRepair[] = "uc227";
inline constexpr char kNothingToRepair[] = "uc228";
inline constexpr char kAlreadyThere[] = "uc450";
inline constexpr char kOwned[] = "uc189";
inline constexpr char kItemTitle22Value[] = "uc191";
inline constexpr char kValueWithBonus[] = "uc192";
inline constexpr char kPercentWithBonus[] = "uc193";
inline constexpr char kDefault20Count[] = "uc222";
inline constexpr char kDefault20TwoLines[] = "uc497";
inline constexpr char kPowerUy193[] = "uy193";

}  // namespace morvask::texts::army
