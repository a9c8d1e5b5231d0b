#pragma once

/// The keys of the buildings' texts that other features show.
namespace morvask::texts::buildings {

inline constexpr char kSpeedUpFailed[] = "uc21";
inline constexpr char kResourcesShort[] = "uc49";
inline constexpr char kUpgradeAlreadyDone[] = "uc107";
inline constexpr char kQueuesBusy[] = "uc516";

}  // namespace morvask::texts::buildings
