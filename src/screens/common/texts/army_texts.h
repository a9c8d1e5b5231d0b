#pragma once

/// The keys of the squads' and the repair's texts that other features show.
namespace morvask::texts::army {

inline constexpr char kDiamondsShortForRepair[] = "uc226";
inline constexpr char kGoldShortForRepair[] = "uc227";
inline constexpr char kNothingToRepair[] = "uc228";
inline constexpr char kAlreadyThere[] = "uc450";

}  // namespace morvask::texts::army
