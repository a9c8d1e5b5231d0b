/*
 * Turns a visible rectangle into a range of cells and tells the subclass which cells came or went.
 * updateGrid compares the new range with the stored one, so cells in both get no call.
 */
#include "ui/ground/abstract_ground_grid.h"

namespace morvask {

std::vector<GridPoint> AbstractGroundGrid::Range::cellsOutside(const std::optional<Range>& other) const {
    std::vector<GridPoint> points;
    for (int x = first.x; x <= last.x; ++x) {
        for (int y = first.y; y <= last.y; ++y) {
            // Without another range every cell counts as outside, which is how the first update
            // shows them all.
            if (!other || !other->contains({x, y})) points.push_back({x, y});
        }
    }
    return points;
}

void AbstractGroundGrid::updateGrid(const Rect& visibleRect) {
    vRect_ = visibleRect;
    // Both corners count: with cells 100 wide, a view from 0 to 200 covers columns 0 to 2.
    const Range range{coordinateDevice2Grid(vRect_.origin()), coordinateDevice2Grid({vRect_.right(), vRect_.top()})};
    const std::optional<Range> previous = std::exchange(shown_, range);
    if (previous == range) return;

    if (previous) {
        for (const GridPoint cell : previous->cellsOutside(range)) hideCell(cell);
    }
    for (const GridPoint cell : range.cellsOutside(previous)) showCell(cell);
}

GridPoint AbstractGroundGrid::coordinateDevice2Grid(Vec2 position) const {
    // A plain cast would round towards zero and put -1 into cell 0; floor gives cell -1.
    return {static_cast<int>(std::floor(position.x / cellSize_.width)),
            static_cast<int>(std::floor(position.y / cellSize_.height))};
}

Vec2 AbstractGroundGrid::coordinateGrid2Device(GridPoint cell) const {
    return Vec2{cell.x * cellSize_.width, cell.y * cellSize_.height} + cellSize_.centre();
}

}  // namespace morvask
