/*
 * Keeps an entry for each cell in view, holding a view node if the cell has something to show, and
 * recycles those nodes through one pool per kind. Node data can be there at once or come with a
 * later update event; both ways lead through `handleNodeUpdate`, which ignores cells that have
 * left the view. A null node there means an empty cell, whose view goes back to its pool. If
 * control logging is on, updates also set off one delayed log of where the cells stand.
 */
#include "screens/world/map/map_grid.h"

#include <utility>

#include "base/log.h"
#include "engine/input/front_widget.h"
#include "engine/render/renderer.h"
#include "engine/scene/director.h"
#include "engine/widgets/scroll_view.h"
#include "game/player/user_info.h"
#include "game/world/world_map_mgr.h"
#include "screens/world/map/map_geometry.h"
#include "screens/world/map/map_grid_logic_handler.h"
#include "screens/world/map/map_march_route.h"
#include "ui/popups/abstract_alter.h"
#include "ui/windows/buttons_in_sight.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

constexpr double kFadeInSeconds = 0.5;
constexpr int kAboveViews = 10;
/// How far what a cell shows may reach past its box: a city's shield stands out 23 points on its right.
constexpr double kDrawnBeyondCell = 32;
/// A cell whose middle lies closer than this to the view's edge is not tapped.
constexpr double kHalfCell = mapGeometry::kCellSide / 2;

}  // namespace

MapGrid::MapGrid() : AbstractGroundGrid{{}, mapGeometry::kCellSize} {}

void MapGrid::init() {
    listen(WorldMapMgr::get(), WorldMapMgr::EVT_TYPE_NODE_INFO_UPDATED, &MapGrid::handleNodeUpdate);
    addChild(make<MapGridLogicHandler>(), kAboveViews);
    // `showCell` and `hideCell` use the route without a check, so it has to exist before the first
    // `updateGrid`.
    uiMapMarchRoute_ = addChild(make<MapMarchRoute>(*this), kAboveViews);
    // A tap that shows new cells has set off their fetch and the log of where they stand.
    awaitWhile(*this, [this] { return isRunning() && (isLogDue_ || WorldMapMgr::get().isFetching()); });
}

bool MapGrid::mayShow(const Node& child, const Renderer& renderer, const DrawState& state) const {
    // The logic handler and the march route sit at this order and are not bound to one cell, so
    // their boxes are not tested. The cell views have orders 0 to 3.
    if (child.getLocalZOrder() >= kAboveViews) return true;
    // The box grows by 32 on each side: one at x 130 with width 130 is tested as x 98 with width
    // 194.
    const Rect box = child.getBoundingBox();
    return renderer.isVisible(state.transform, {box.x - kDrawnBeyondCell, box.y - kDrawnBeyondCell,
                                                box.width + 2 * kDrawnBeyondCell, box.height + 2 * kDrawnBeyondCell});
}

Handle<MapNode> MapGrid::getMapNode(MapCell cell) const {
    return isShowing(cell) ? showingCellDict_.at(cell).uiNode : nullptr;
}

void MapGrid::updateShowingCelles() {
    for (const auto& [cell, shown] : showingCellDict_) {
        // The returned node is dropped on purpose: the call is made to have stale data fetched,
        // and the fresh data arrive through the update event.
        if (cell.isInWorld()) WorldMapMgr::get().getNodeData(cell);
    }
}

void MapGrid::showCell(GridPoint point) {
    const MapCell cell = mapGeometry::coordinateGrid2Map(point);
    // The entry has to come first, because `handleNodeUpdate` skips cells without one and
    // `getShowNode` looks it up with `at`.
    showingCellDict_.try_emplace(cell);
    if (cell.isInWorld()) {
        uiMapMarchRoute_->showCell(cell);
        // If there are no data yet, the cell stays empty until an update event brings them.
        handleNodeUpdate(cell, WorldMapMgr::get().getNodeData(cell));
    } else {
        getShowNode(cell, ViewKind::Border);
    }
}

void MapGrid::hideCell(GridPoint point) {
    const MapCell cell = mapGeometry::coordinateGrid2Map(point);
    // `extract` takes the entry out of the map but keeps it alive until the end of this statement,
    // so its view can still be returned to the pool. The cell must be showing, since an empty
    // handle has no mapped value.
    putShowNode(showingCellDict_.extract(cell).mapped());
    // Also called for cells beyond the world's edge, which `showCell` does not pass to the route.
    uiMapMarchRoute_->hideCell(cell);
}

void MapGrid::handleNodeUpdate(MapCell cell, const protocol::NodeInfo* node) {
    if (!isShowing(cell)) return;
    // Once for all the cells of one reply.
    if (logsControls() && !std::exchange(isLogDue_, true)) timeout({this, &MapGrid::logCellsOfReply}, 0);
    if (node) {
        getShowNode(cell, kindOf(*node)).setData(*node);
    } else {
        putShowNode(showingCellDict_.at(cell));
    }
}

MapNode& MapGrid::getShowNode(MapCell cell, ViewKind kind) {
    ShownCell& shown = showingCellDict_.at(cell);
    // A view of the right kind is kept, so new data for the same kind do not make the cell fade in
    // again.
    if (shown.uiNode && shown.kind == kind) return *shown.uiNode;
    // Must run before `shown` is overwritten, because the old kind decides which pool gets the
    // view.
    putShowNode(shown);

    auto& pool = nodePool_[kind];
    if (pool.empty()) pool.push_back(makeView(kind));
    // The kind's number is also the z order, from 0 for `Border` to 3 for `Self`. The move leaves
    // an empty pointer in the pool, which `pop_back` then drops.
    shown = {addChild(std::move(pool.back()), static_cast<int>(kind)), kind};
    pool.pop_back();

    shown.uiNode->setPosition(mapGeometry::coordinateMap2Device(cell));
    if (kind != ViewKind::Border) {
        // A pooled view may have been put back in the middle of a fade, so its opacity is set
        // anew.
        shown.uiNode->setOpacity(0);
        shown.uiNode->runAction(act::fadeIn(kFadeInSeconds));
    }
    return *shown.uiNode;
}

void MapGrid::putShowNode(ShownCell& shown) {
    // The entry is emptied first, so a cell without a view, or a second call, ends at the next
    // line.
    const Handle<MapNode> view = std::exchange(shown.uiNode, {});
    if (!view) return;
    view->reset();
    // A fade still running must not go on while the view waits in the pool.
    view->stopAllActions();
    nodePool_[shown.kind].push_back(std::static_pointer_cast<MapNode>(view->detach()));
}

void MapGrid::logCellsOfReply() {
    isLogDue_ = false;
    logCellsInView();
}

void MapGrid::logCellsInView() const {
    const ScrollView* map = nullptr;
    for (const Node* link = getParent(); link && !map; link = link->getParent()) {
        map = dynamic_cast<const ScrollView*>(link);
    }
    if (!map || !isRunning()) return;
    const Rect frame = map->getWorldBox();
    const Vec2 middle = frame.centre();
    const auto reaches = [map](Vec2 point) {
        // Climbs from the foremost widget at the point. A bar or pop-up outside the map leads up
        // to null, which is not the map, so the point counts as out of reach.
        const Node* holder = frontWidgetAt(point).get();
        while (holder && holder != map) holder = holder->getParent();
        return holder == map;
    };
    // The frame loses 65 on each side: 1000 by 600 leaves 870 by 470.
    const Rect inner{frame.origin() + Vec2{kHalfCell, kHalfCell},
                     {frame.width - 2 * kHalfCell, frame.height - 2 * kHalfCell}};
    // Those in reach, and those that show in the view but lie under a bar or at its edge.
    std::map<std::string_view, Vec2> nearest;
    std::map<std::string_view, Vec2> nearestBeyondReach;
    const auto keepNearer = [middle](std::map<std::string_view, Vec2>& kept, std::string_view kind, Vec2 point) {
        const auto known = kept.find(kind);
        // On equal distance the cell met first stays.
        if (known == kept.end() || (point - middle).length() < (known->second - middle).length()) kept[kind] = point;
    };
    for (const auto& [cell, shown] : showingCellDict_) {
        if (!cell.isInWorld()) continue;
        const std::string_view kind = !shown.uiNode                    ? "empty"
                                      : shown.kind == ViewKind::Self   ? "base"
                                      : shown.kind == ViewKind::Player ? "city"
                                                                       : "point";
        // Cell centres are in the grid's own pixels, while the frame and the reach test use world
        // space.
        const Vec2 point = convertToWorldSpace(mapGeometry::coordinateMap2Device(cell));
        if (inner.contains(point) && reaches(point)) {
            keepNearer(nearest, kind, point);
        } else if (frame.contains(point)) {
            keepNearer(nearestBeyondReach, kind, point);
        }
    }
    const auto placesOf = [](const std::map<std::string_view, Vec2>& kept, const auto& skipped) {
        std::vector<std::string> places;
        for (const auto& [kind, point] : kept) {
            if (!skipped.contains(kind)) places.push_back(fmt::format("{:.0f},{:.0f}={}", point.x, point.y, kind));
        }
        return places;
    };
    const Size screen = visibleSize();
    const std::map<std::string_view, Vec2> none;
    logInfo("<WorldMap>: cells at {} of {:.0f}x{:.0f}", fmt::join(placesOf(nearest, none), ";"), screen.width,
            screen.height);
    // A kind of which none is in reach, but one shows: a hand drags it into reach as a player drags what was glimpsed.
    // Under a pop-up or a window every cell is beyond reach, and none is glimpsed.
    const Scene* scene = Director::get().getRunningScene();
    if (!scene || AbstractAlter::isShownUnder(*scene) || WindowManager::getLength() > 0) return;
    // Kinds that are in reach are left out: with a city in `nearest`, and a city and a point
    // beyond reach, only the point is logged.
    if (const std::vector<std::string> glimpsed = placesOf(nearestBeyondReach, nearest); !glimpsed.empty()) {
        logInfo("<WorldMap>: cells beyond reach at {} of {:.0f}x{:.0f}", fmt::join(glimpsed, ";"), screen.width,
                screen.height);
    }
}

MapGrid::ViewKind MapGrid::kindOf(const protocol::NodeInfo& node) {
    // The kind is judged from the present data, so a cell can change kind from one update to the
    // next, and `getShowNode` then swaps its view.
    if (!node.player()) return ViewKind::ResLoc;
    return node.player()->playerId == UserInfo::get().id ? ViewKind::Self : ViewKind::Player;
}

std::shared_ptr<MapNode> MapGrid::makeView(ViewKind kind) {
    switch (kind) {
        case ViewKind::ResLoc: return make<MapNodeResLoc>();
        case ViewKind::Player: return make<MapNodePlayer>();
        case ViewKind::Self: return make<MapNodeSelf>();
        default: return make<MapNodeBorder>();
    }
}

}  // namespace morvask
