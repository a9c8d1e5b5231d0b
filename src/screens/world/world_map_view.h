#pragma once

#include "screens/common/home_page_link.h"
#include "screens/common/home_views.h"
#include "screens/world/map/world_map.h"

namespace morvask {

class SmallMap;

/// The home page's world: the map between the two bars, and the small map over it.
class WorldMapView : public HomeWorldView {
public:
    WorldMapView();

    void gotoPosition(int x, int y) override { uiMap_->toCoordinate({x, y}); }
    /// Only a node that lies whole on the map between the bars.
    Handle<Node> getMapNode(int x, int y) const override;
    void setIsScrollable(bool isScrollable) override { uiMap_->setIsScrollEnabled(isScrollable); }
    void logPlaces() const override { uiMap_->logCells(); }

private:
    void init() override;
    void onEnter() override;
    void cleanUp() override;
    /// From hidden to the overview, to the locator, and to hidden again.
    void toggleSmallMap();

    Handle<WorldMap> uiMap_;
    Handle<SmallMap> uiSmallMap_;
};

}  // namespace morvask
