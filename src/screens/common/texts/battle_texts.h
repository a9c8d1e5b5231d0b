#pragma once

/// The keys of the texts that screens/common/texts shows from its code.
namespace morvask::texts::battle {

inline constexpr char kGain[] = "uc782";
inline constexpr char kLoss[] = "uc783";

}  // namespace morvask::texts::battle
