#pragma once

/// The keys of the texts that screens/common/texts shows from its code.
namespace morvask::texts::guide {

inline constexpr char kOpenCampaign[] = "ugG_tip_1";

}  // namespace morvask::texts::guide
