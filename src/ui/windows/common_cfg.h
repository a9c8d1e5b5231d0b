#pragma once

/// The margins that screens keep inside a standard window's content area.
namespace morvask::CommonCfg {

/// Above a first-level window's page, which leaves room for its tabs.
inline constexpr double TOP_CONTAINER_HEIGHT = 100;
inline constexpr double BOTTOM_CONTAINER_HEIGTH = 0;

/// Around a bottom panel.
inline constexpr double bottomLeft = 5;
inline constexpr double bottomRight = 9;
inline constexpr double bottom = -2;

/// Around a top panel.
inline constexpr double top = -7;
inline constexpr double topLeft = 5;
inline constexpr double topRight = 9;

}  // namespace morvask::CommonCfg
