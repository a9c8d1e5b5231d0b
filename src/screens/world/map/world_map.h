#pragma once

#include "engine/widgets/scroll_view.h"
#include "screens/world/map/map_grid.h"

namespace morvask {

/// The whole world and one cell around it, to be dragged about. It shows no cells before it has first been moved.
class WorldMap : public ScrollView, public EventDispatcher {
public:
    /// Another cell lies under the view's centre.
    static constexpr Event<MapCell> EVT_TYPE_VISIBLE_RECT_CENTER_CHANGED{"evt_type_visible_rect_center_changed"};

    explicit WorldMap(Size size) : ScrollView{size, ScrollDirection::Both} {}

    /// Centres a cell at once, as far as the world's edges allow.
    void toCoordinate(MapCell cell);
    MapCell getCentreCell() const { return centreCell_; }
    Handle<MapNode> getMapNode(MapCell cell) const { return uiGrid_->getMapNode(cell); }
    /// Has the stale ones among the cells in view fetched again.
    void updateShowingRect() { uiGrid_->updateShowingCelles(); }
    /// With the controls logged: where a tap reaches each kind of cell now.
    void logCells() const { uiGrid_->logCellsInView(); }

private:
    void init() override;
    void onEnter() override { updateShowingRect(); }
    void updateVisibleRect();

    Handle<AbstractGroundGrid> uiGround_;
    Handle<MapGrid> uiGrid_;
    MapCell centreCell_;
};

}  // namespace morvask
