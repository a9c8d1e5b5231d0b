/*
 * Places the world map between the home page's bars and connects it to HomePageLink. When the
 * map's centre changes, its cell goes out through updateCoordinate; in the other direction, the
 * showSmallMap notice steps the small map through its states. The sprite sheets are held from init
 * to cleanUp, and both take their list from sheets() so that what is loaded is also what is
 * unloaded.
 */
#include "screens/world/world_map_view.h"

#include "base/log.h"
#include "engine/scene/director.h"
#include "engine/scene/rel.h"
#include "game/player/user_info_mgr.h"
#include "screens/common/guide/world_guide.h"
#include "screens/world/map/small_map.h"
#include "ui/res/res_loader.h"
#include "ui/z_order.h"

namespace morvask {
namespace {

constexpr double kTopBarHeight = 108;
constexpr double kBottomBarHeight = 78;
constexpr double kOverviewTop = 140;
constexpr double kLocatorTop = 200;

ResList sheets() {
    return {"res/images/worldMap/worldMap.plist", "res/images/worldMap/worldMapBack.plist"};
}

}  // namespace

WorldMapView::WorldMapView() : HomeWorldView{visibleSize()} {}

void WorldMapView::init() {
    // The load is synchronous and comes first, so the sheets are there before the map and its mask
    // are built.
    ResLoader::get().syncLoad(sheets());
    // The bars take 108 + 78 = 186 off the view's height, and the map starts above the bottom one.
    uiMap_ = add<WorldMap>(Size{getWidth(), getHeight() - kTopBarHeight - kBottomBarHeight});
    uiMap_->setPositionY(kBottomBarHeight);
    REL::relOther(add<Scale9Sprite>("worldSurfaceMask.png"), uiMap_);

    listen(*uiMap_, WorldMap::EVT_TYPE_VISIBLE_RECT_CENTER_CHANGED,
           [](MapCell centre) { HomePageLink::get().updateCoordinate(centre.x, centre.y); });
    listen(HomePageLink::get(), HomePageLink::noticeMessage::showSmallMap, &WorldMapView::toggleSmallMap);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, [this] { uiMap_->updateShowingRect(); });
    guide::offer(guide::TGR_WORLD_MAP_VIEW, this);
}

Handle<Node> WorldMapView::getMapNode(int x, int y) const {
    const Handle<MapNode> node = uiMap_->getMapNode({x, y});
    if (!node) return {};
    const Rect map = uiMap_->getWorldBox();
    const Rect box = node->getWorldBox();
    // Both boxes are upright, so if two opposite corners of the node lie inside the map, all of it
    // does. A node partly under a bar yields an empty handle.
    const bool isInView = map.contains(box.origin()) && map.contains({box.right(), box.top()});
    return isInView ? node : nullptr;
}

void WorldMapView::onEnter() {
    guide::report(guide::EVT_SWTICH_TO_WORLD_MAP);
}

void WorldMapView::cleanUp() {
    ResLoader::get().unloadReses(sheets());
}

void WorldMapView::toggleSmallMap() {
    // The state is not stored apart: an empty handle means hidden, and the location flag tells the
    // overview from the locator. After removal, the next notice depends on the handle reading as
    // empty to build a new map.
    if (!uiSmallMap_) {
        uiSmallMap_ = addChild(make<SmallMap>(uiMap_), TOP_ORDER);
        REL::toParent(H::Center, V::Top, uiSmallMap_, 0, kOverviewTop);
        logInfo("<WorldMapView>: the small map is shown");
    } else if (!uiSmallMap_->getIsLocationEnabled()) {
        uiSmallMap_->setIsLocationEnabled(true);
        REL::toParent(H::Center, V::Top, uiSmallMap_, 0, kLocatorTop);
        logInfo("<WorldMapView>: the small map locates a tapped place");
    } else {
        uiSmallMap_->removeFromParent();
        logInfo("<WorldMapView>: the small map is closed");
    }
}

}  // namespace morvask
