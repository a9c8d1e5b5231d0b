/*
 * Scrolls the world and keeps ground tiles and cells in step with the view. Each movement, by hand
 * or through toCoordinate, ends in updateVisibleRect, which hands the visible area to both grids
 * and reports a new centre cell.
 */
#include "screens/world/map/world_map.h"

#include "screens/world/map/map_geometry.h"
#include "ui/ground/tiled_ground.h"

namespace morvask {
namespace {

using mapGeometry::kCellSide;

constexpr Vec2 kGridOrigin{kCellSide, kCellSide};
// One extra cell on each side: a world of 100 cells takes up 102.
constexpr double kContentSide = (kWorldSize + 2) * kCellSide;
constexpr Size kWorldTileSize{1118, 1118};
/// Cells and tiles are made so many pixels before they come into view.
constexpr double PREV_CRETATE_DIS = 60;

}  // namespace

void WorldMap::init() {
    setTouchEnabled(true);
    setInnerContainerSize({kContentSide, kContentSide});
    uiGround_ = add<TiledGround>(Rect{}, kWorldTileSize, "worldMapBg.jpg");
    uiGrid_ = add<MapGrid>();
    uiGrid_->setPosition(kGridOrigin);
    addScrollListener({this, &WorldMap::updateVisibleRect});
}

void WorldMap::toCoordinate(MapCell cell) {
    jumpTo(getContentSize().centre() - kGridOrigin - mapGeometry::coordinateMap2Device(cell));
    updateVisibleRect();
}

void WorldMap::updateVisibleRect() {
    // The container moves against the view: at -500 the view starts at 500, and with the margin at
    // 440.
    const Vec2 corner = -getInnerContainerPosition() - Vec2{PREV_CRETATE_DIS, PREV_CRETATE_DIS};
    const Size size{getWidth() + 2 * PREV_CRETATE_DIS, getHeight() + 2 * PREV_CRETATE_DIS};
    uiGround_->updateGrid({corner, size});
    uiGrid_->updateGrid({corner - kGridOrigin, size});

    const MapCell centre = mapGeometry::coordinateDevice2Map(uiGrid_->getVisibleRect().centre());
    // Scrolling within one cell raises no event.
    if (std::exchange(centreCell_, centre) != centre) dispatchEvent(EVT_TYPE_VISIBLE_RECT_CENTER_CHANGED, centre);
}

}  // namespace morvask
