#pragma once

/// The keys of the texts that screens/common/texts shows from its code.
namespace morvask::texts::base {

inline constexpr char kRed24Value[] = "uc173";
inline constexpr char kCommandCenter[] = "uc186";
inline constexpr char kLv[] = "uc187";
inline constexpr char kLockedLevel[] = "uc678";

}  // namespace morvask::texts::base
