#pragma once

#include <cmath>

#include "protocol/world/map_cell.h"
#include "ui/ground/abstract_ground_grid.h"

/// The three ways to name a place of the world. Map cells count from (1, 1) at the top left, y down. Grid cells count
/// from (0, 0) at the bottom left, y up. Device points are the grid's pixels. Nothing here tests a range.
namespace morvask::mapGeometry {

inline constexpr double kCellSide = 130;
inline constexpr Size kCellSize{kCellSide, kCellSide};

constexpr MapCell coordinateGrid2Map(GridPoint cell) {
    return {cell.x + 1, kWorldSize - cell.y};
}

constexpr GridPoint coordinateMap2Grid(MapCell cell) {
    return {cell.x - 1, kWorldSize - cell.y};
}

inline MapCell coordinateDevice2Map(Vec2 point) {
    const auto index = [](double pixels) { return static_cast<int>(std::floor(pixels / kCellSide)); };
    return coordinateGrid2Map({index(point.x), index(point.y)});
}

/// The cell's centre.
constexpr Vec2 coordinateMap2Device(MapCell cell) {
    const GridPoint grid = coordinateMap2Grid(cell);
    return Vec2{grid.x, grid.y} * kCellSide + kCellSize.centre();
}

}  // namespace morvask::mapGeometry
