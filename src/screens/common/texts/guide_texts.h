#pragma once

/// The keys of the texts that screens/common/texts shows from its code.
namespace morvask::texts::guide {

inline constexpr char kOpenCampaign[] = "ugG_tip_1";
inline constexpr char kCloseTheWindow[] = "ugG_tip_10";
inline constexpr char kSkipGuide[] = "ug1222";

}  // namespace morvask::texts::guide
