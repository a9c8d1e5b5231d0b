#pragma once

/// The keys of the texts that game/player shows from its code.
namespace morvask::texts::player {

inline constexpr char kNoPromotionTimeBut[] = "fy1003";
inline constexpr char kDefault20Value[] = "uc1013";
inline constexpr char kCommanderEnergyFullSquadrons[] = "ug1000";
inline constexpr char kMaxLevelReached[] = "uy12";
inline constexpr char kCommandRaisedAddsAircraft[] = "v34";

}  // namespace morvask::texts::player
