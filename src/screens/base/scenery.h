#pragma once

#include <span>

#include "engine/scene/node.h"

/// The moving water of the base and the outside area.
namespace morvask {

/// A stack of water tiles; columns and rows count from 0 at the bottom left.
struct WaterColumn {
    int column;
    int firstRow;
    int lastRow;
};

inline constexpr int kWaterTileSize = 128;

/// The tiles play in step, so that they join without a seam.
void createWaterFlush(Node& layer, std::span<const WaterColumn> columns);

/// The waves along the far shore.
void addBackBeach(Node& shore);
/// The sea around the cliffs, and the waterfalls.
void addBackCliff(Node& waterLayer);

}  // namespace morvask
