#pragma once

#include <memory>
#include <optional>

#include "engine/scene/node.h"

namespace morvask {

/// A column and a row of a grid.
struct GridPoint {
    int x = 0;
    int y = 0;

    auto operator<=>(const GridPoint&) const = default;
};

/// An endless ground of equal cells, of which only those that meet a visible rectangle are shown.
///
/// Cell (0, 0) has its lower left corner at the node's origin; "device" positions are the node's own coordinates.
/// `init` shows the first cells, so a subclass that overrides it calls it last.
class AbstractGroundGrid : public Node {
public:
    AbstractGroundGrid(const Rect& visibleRect, Size cellSize) : vRect_{visibleRect}, cellSize_{cellSize} {}

    /// Moves the visible rectangle, in the node's coordinates. All cells that left it are hidden before any is shown.
    void updateGrid(const Rect& visibleRect);
    const Rect& getVisibleRect() const { return vRect_; }
    Size getCellSize() const { return cellSize_; }

    /// The cell that holds a position, and the centre of a cell.
    GridPoint coordinateDevice2Grid(Vec2 position) const;
    Vec2 coordinateGrid2Device(GridPoint cell) const;

protected:
    void init() override { updateGrid(vRect_); }

    /// A cell has come into view, or has left it. The grid keeps nothing per cell.
    virtual void showCell(GridPoint cell) = 0;
    virtual void hideCell(GridPoint cell) = 0;

private:
    /// Both corners included.
    struct Range {
        GridPoint first;
        GridPoint last;

        bool operator==(const Range&) const = default;
        bool contains(GridPoint p) const { return p.x >= first.x && p.x <= last.x && p.y >= first.y && p.y <= last.y; }
        std::vector<GridPoint> cellsOutside(const std::optional<Range>& other) const;
    };

    Rect vRect_;
    Size cellSize_;
    std::optional<Range> shown_;
};

}  // namespace morvask
