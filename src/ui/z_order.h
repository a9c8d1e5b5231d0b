#pragma once

namespace morvask {

/// The z order of windows on their scene; pop-ups and masks count up from it.
inline constexpr int TOP_ORDER = 1000;

}  // namespace morvask
