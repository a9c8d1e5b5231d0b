#pragma once

#include "engine/nodes/sprite.h"
#include "screens/world/map/world_map.h"

namespace morvask {

/// The whole world at a glance, with the player's city and the place that the map shows. As an overview it is small,
/// pale and lets touches through; as a locator it is large, and a tap offers to move the map there.
class SmallMap : public Widget {
public:
    explicit SmallMap(Handle<WorldMap> map) : uiMapView_{std::move(map)} {}

    void setIsLocationEnabled(bool isLocator);
    bool getIsLocationEnabled() const { return isTouchEnabled(); }

private:
    void init() override;
    void placeMarkers();
    Vec2 coordinateMap2Dvice(MapCell cell) const;
    MapCell cellAt(Vec2 point) const;
    void tapped();

    Handle<WorldMap> uiMapView_;
    Handle<Sprite> uiBack_;
    Handle<Sprite> uiCurLoc_;
    Handle<Sprite> uiHomeIcon_;
};

}  // namespace morvask
