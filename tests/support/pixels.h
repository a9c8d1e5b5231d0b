#pragma once

#include <string>
#include <utility>
#include <vector>

#include "base/geometry.h"
#include "engine/render/image.h"

namespace morvask::test {

/// The colour at a design point of a captured screen.
Color designPixel(const Image& image, Vec2 point);

/// Saves a picture as build/screens/NAME.png; NAME may hold folders.
void saveScreenshot(const Image& image, const std::string& name);

/// Draws the running scene once and expects these colours, give or take rounding, at these design points.
void expectPixels(const std::vector<std::pair<Vec2, Color>>& expected);

}  // namespace morvask::test
