#pragma once

/// The keys of the texts that screens/common/texts shows from its code.
namespace morvask::texts::home {

inline constexpr char kAllianceCouldntLoadedTry[] = "ug791";

}  // namespace morvask::texts::home
