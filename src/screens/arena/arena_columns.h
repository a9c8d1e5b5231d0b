#pragma once

#include <array>
#include <string>

#include "engine/widgets/layout.h"
#include "ui/text/css_styles.h"

namespace morvask::arena {

/// Rank, name and level: the arena's lists and their captions put them side by side.
using ColumnTexts = std::array<std::string, 3>;
using ColumnWidths = std::array<double, 3>;

/// From `left` off the row's left edge, each centred in its width and in the row's height; named "rank", "name" and
/// "level".
void addColumns(Node& row, const ColumnTexts& texts, const ColumnWidths& widths, const CssStyle& style, double left,
                double height);

}  // namespace morvask::arena
