#pragma once

#include <map>

#include "ui/ground/abstract_ground_grid.h"
#include "ui/ground/sprite_pool.h"

namespace morvask {

/// One seamless picture, stretched over every cell. A tile that leaves at one edge comes back at the other.
class TiledGround : public AbstractGroundGrid {
public:
    TiledGround(const Rect& visibleRect, Size cellSize, std::string source)
        : AbstractGroundGrid{visibleRect, cellSize}, cellBackPool_{*this, std::move(source)} {}

private:
    void showCell(GridPoint cell) override {
        const Handle<Sprite> tile = tiles_[cell] = cellBackPool_.take(coordinateGrid2Device(cell));
        tile->stretchTo(getCellSize().width, getCellSize().height);
    }

    void hideCell(GridPoint cell) override { cellBackPool_.put(tiles_.extract(cell).mapped()); }

    SpritePool cellBackPool_;
    std::map<GridPoint, Handle<Sprite>> tiles_;
};

}  // namespace morvask
