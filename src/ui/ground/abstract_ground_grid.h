#pragma once

#include <map>
#include <memory>
#include <optional>

#include "engine/scene/node.h"

namespace morvask {

/// A column and a row: of a grid, or of the game's map.
struct GridPoint {
    int x = 0;
    int y = 0;

    auto operator<=>(const GridPoint&) const = default;
};

/// One cell of a ground. A grid that keeps more per cell derives from this.
struct AbstractGroundCell {
    explicit AbstractGroundCell(GridPoint point) : x{point.x}, y{point.y} {}
    virtual ~AbstractGroundCell() = default;

    int x;
    int y;
    bool isShow = false;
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
    virtual GridPoint coordinateDevice2Grid(Vec2 position) const;
    virtual Vec2 coordinateGrid2Device(GridPoint cell) const;
    /// A grid that stands for a map of the game overrides these three.
    virtual GridPoint coordinateGrid2Map(GridPoint cell) const { return cell; }
    virtual GridPoint coordinateMap2Grid(GridPoint place) const { return place; }
    virtual bool isInMapArea(GridPoint /*cell*/) const { return true; }

    GridPoint coordinateDevice2Map(Vec2 position) const { return coordinateGrid2Map(coordinateDevice2Grid(position)); }
    Vec2 coordinateMap2Device(GridPoint place) const { return coordinateGrid2Device(coordinateMap2Grid(place)); }

protected:
    void init() override { updateGrid(vRect_); }

    /// A cell is made when it first comes into view and then kept.
    virtual std::unique_ptr<AbstractGroundCell> createCell(GridPoint point);
    /// The grid has already set `isShow`.
    virtual void showCell(AbstractGroundCell& cell) = 0;
    virtual void hideCell(AbstractGroundCell& cell) = 0;

    /// Null for a cell that has never been in view.
    AbstractGroundCell* findCell(GridPoint point) const;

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
    std::map<GridPoint, std::unique_ptr<AbstractGroundCell>> cells_;
    std::optional<Range> shown_;
};

}  // namespace morvask
