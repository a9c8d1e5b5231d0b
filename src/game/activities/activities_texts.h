#pragma once

/// The keys of the texts that game/activities shows from its code.
namespace morvask::texts::activities {

inline constexpr char kRewardCouldntClaimed[] = "uy131";

}  // namespace morvask::texts::activities
