#pragma once

/// The keys of the texts that game/battle shows from its code.
namespace morvask::texts::battle {

inline constexpr char kBattleCantShownResult[] = "ug400";

}  // namespace morvask::texts::battle
