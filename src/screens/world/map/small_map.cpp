/*
 * Shows the world as a picture with two markers, the cell in the middle of the map and the
 * player's city, and turns taps on it into jumps of the map. Cells become grid indices and then
 * pixels inside the picture's border, and a tap goes the same way back. Both directions use the
 * widget's current size, so markers have to be placed again after each change of size.
 */
#include "screens/world/map/small_map.h"

#include "engine/scene/director.h"
#include "engine/scene/rel.h"
#include "game/player/player_instance.h"
#include "screens/common/home_page_link.h"
#include "screens/common/texts/store_texts.h"
#include "screens/world/map/map_geometry.h"
#include "screens/world/world_texts.h"
#include "services/language.h"
#include "ui/popups/mui_pop.h"

namespace morvask {
namespace {

constexpr double BORDER_SIZE = 10;
constexpr double kLocatorMargins = 180;
constexpr int kPale = 125;
constexpr int kOpaque = 255;
constexpr int kLastIndex = kWorldSize - 1;

// Spreads the indices between the borders: at an extent of 220, index 0 lies at 10 and kLastIndex
// at 210.
double pixelOf(int index, double extent) {
    return BORDER_SIZE + (extent - 2 * BORDER_SIZE) * index / kLastIndex;
}

// The reverse of pixelOf, rounded down. At an extent of 220, pixel 110 gives half of kLastIndex; a
// tap on the border itself is clamped to the first or last index.
int indexAt(double pixel, double extent) {
    const double share = (pixel - BORDER_SIZE) / (extent - 2 * BORDER_SIZE);
    return std::clamp(static_cast<int>(std::floor(share * kLastIndex)), 0, kLastIndex);
}

}  // namespace

void SmallMap::init() {
    uiBack_ = add<Sprite>("worldSmallMap.png");
    uiCurLoc_ = add<Sprite>("worldSmallMove.png");
    uiHomeIcon_ = add<Sprite>("homePageSwitchActive.png");
    uiCurLoc_->setOpacity(kPale);
    uiHomeIcon_->setOpacity(kPale);

    onClick(this, &SmallMap::tapped);
    listen(HomePageLink::get(), HomePageLink::noticeMessage::worldMoving, &SmallMap::placeMarkers);
    listen(PlayerInstance::get(), PlayerInstance::noticeMessage::changeWorldPositon, &SmallMap::placeMarkers);
    // Starts as the overview; this call also gives the widget its size and the markers their first
    // places.
    setIsLocationEnabled(false);
}

void SmallMap::setIsLocationEnabled(bool isLocator) {
    setTouchEnabled(isLocator);
    const Size image = uiBack_->getContentSize();
    // Scales both sides alike: on a screen 640 wide, a picture 230 wide is doubled to 460.
    setContentSize(isLocator ? image * ((visibleSize().width - kLocatorMargins) / image.width) : image);
    REL::relParent(uiBack_);
    uiBack_->setOpacity(isLocator ? kOpaque : kPale);
    placeMarkers();
}

void SmallMap::placeMarkers() {
    uiCurLoc_->setPosition(coordinateMap2Dvice(uiMapView_->getCentreCell()));
    uiHomeIcon_->setPosition(coordinateMap2Dvice(world::homeCell()));
}

Vec2 SmallMap::coordinateMap2Dvice(MapCell cell) const {
    const GridPoint grid = mapGeometry::coordinateMap2Grid(cell);
    return {pixelOf(grid.x, getWidth()), pixelOf(grid.y, getHeight())};
}

MapCell SmallMap::cellAt(Vec2 point) const {
    return mapGeometry::coordinateGrid2Map({indexAt(point.x, getWidth()), indexAt(point.y, getHeight())});
}

void SmallMap::tapped() {
    // A touch that does not count as a tap, such as a drag, asks nothing.
    if (!world::isTap(getTouch())) return;
    const MapCell cell = cellAt(convertToNodeSpace(getTouch().location));
    MUIAlter::show({.info = Language::get(texts::world::kSureScoutArea, cell.x, cell.y),
                    .flag = AlterButtons::CancelAndConfirm,
                    .confirmText = Language::get(texts::store::kToTheStore),
                    .cancelText = Language::get(texts::store::kNotNow),
                    .callback = MUIPop::whenConfirmed({this, [this, cell] { uiMapView_->toCoordinate(cell); }})});
}

}  // namespace morvask
