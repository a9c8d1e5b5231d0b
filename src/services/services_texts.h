#pragma once

/// The keys of the texts that services shows from its code.
namespace morvask::texts::services {

inline constexpr char kHoursUnit[] = "uc8";
inline constexpr char kMinutesUnit[] = "uc9";
inline constexpr char kSecondsUnit[] = "uc10";

}  // namespace morvask::texts::services
