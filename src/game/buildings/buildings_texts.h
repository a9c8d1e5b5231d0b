#pragma once

/// The keys of the texts that game/buildings shows from its code.
namespace morvask::texts::buildings {

inline constexpr char kReachedLv[] = "uc12";
inline constexpr char kCommanderWorkComplete[] = "uc283";

}  // namespace morvask::texts::buildings
