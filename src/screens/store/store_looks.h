#pragma once

/// What the store's and the bag's tiles draw for goods that the tables give no look: they are still sold.
namespace morvask::storeLooks {

inline constexpr const char* kStockPropIcon = "res/images/icon/propIcon/defalutIcon.png";
inline constexpr const char* kStockPackIcon = "diamond.png";
inline constexpr const char* kNoLookName = "?";

}  // namespace morvask::storeLooks
