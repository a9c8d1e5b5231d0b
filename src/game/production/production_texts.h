#pragma once

/// The keys of the texts that game/production shows from its code.
namespace morvask::texts::production {

inline constexpr char kReadyDuty[] = "uc183";
inline constexpr char kCommanderNewAircraftReady[] = "uc284";

}  // namespace morvask::texts::production
