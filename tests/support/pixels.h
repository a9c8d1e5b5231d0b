#pragma once

#include <utility>
#include <vector>

#include "base/geometry.h"

namespace morvask::test {

/// Draws the running scene once and expects these colours, give or take rounding, at these design points.
void expectPixels(const std::vector<std::pair<Vec2, Color>>& expected);

}  // namespace morvask::test
