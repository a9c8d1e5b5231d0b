/*
 * Draws the player's marches from the events of the army queue. A route is cut into points grouped
 * by the map cell under them, so showCell and hideCell can lend sprites from the pools and take
 * them back as cells scroll in and out of view. A flight lives in routeDict_ and a stationed march
 * in occupyDict_, both under the march's id, and the events move a march from one to the other.
 * updateRoutes brings both in line with the queue at the start and after a reset of the user's
 * data.
 */
#include "screens/world/map/map_march_route.h"

#include "base/math_util.h"
#include "game/player/user_info_mgr.h"
#include "screens/world/map/map_geometry.h"
#include "screens/world/map/map_grid.h"

namespace morvask {
namespace {

/// Pixels between two dots. The last two steps are left to the arrow.
constexpr double APPROACH_STEP = 28;
constexpr double kTickSeconds = 1;
/// The aircraft's picture heads up, the marks' to the right.
constexpr double kArmyTurn = 90;

}  // namespace

MapMarchRoute::Route::Route(Vec2 from, Vec2 to) : start{from}, end{to}, angle{-MathUtil::angleOfDoudlePoint(from, to)} {
    const auto addPoint = [this](Vec2 position, bool isArrow) {
        refCellDict[mapGeometry::coordinateDevice2Map(position)].push_back({position, isArrow, {}});
    };
    const double distance = MathUtil::pointToPointDistance(start, end);
    // At a distance of 140 the dots stand at 28, 56 and 84, and the arrow at 140. Below 84 the
    // loop does not run at all, which also keeps a distance of zero out of the division.
    for (int step = 1; (step + 2) * APPROACH_STEP <= distance; ++step) {
        addPoint(start + (end - start) * (step * APPROACH_STEP / distance), false);
    }
    addPoint(end, true);
}

void MapMarchRoute::init() {
    using Queue = ArmyTaskQueueManager;
    using March = const ArmyTaskQueueItem&;
    Queue& queue = Queue::get();
    listen(queue, Queue::EVT_START_BATTLE_REFRESH, &MapMarchRoute::addRoute);
    listen(queue, Queue::EVT_BATTLE_REMAIN_TIME, &MapMarchRoute::updateArmyIcon);
    listen(queue, Queue::EVT_BATTLE_OVER, [this](March march) { rmvRoute(march.id); });
    listen(queue, Queue::EVT_STATION_REMAIN_TIME, &MapMarchRoute::occupationStart);
    listen(queue, Queue::EVT_STATION_OVER, [this](March march) { occupationEnd(march.id); });
    listen(queue, Queue::EVT_START_BACK_REFRESH, [this](March march) {
        // The march's status decides the direction, so the same call that drew the way out now
        // draws the way home.
        addRoute(march);
        occupationEnd(march.id);
    });
    listen(queue, Queue::EVT_BACK_REMAIN_TIME, &MapMarchRoute::updateArmyIcon);
    // Also raised for a march that is wiped out where it collects.
    listen(queue, Queue::EVT_BACK_OVER_TIME, [this](March march) {
        rmvRoute(march.id);
        occupationEnd(march.id);
    });
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &MapMarchRoute::updateRoutes);
    updateRoutes();
}

void MapMarchRoute::showCell(MapCell cell) {
    for (auto& [id, route] : routeDict_) {
        if (route.refCellDict.contains(cell)) showPoints(route.refCellDict.at(cell), route.angle);
    }
}

void MapMarchRoute::hideCell(MapCell cell) {
    for (auto& [id, route] : routeDict_) {
        if (route.refCellDict.contains(cell)) hidePoints(route.refCellDict.at(cell));
    }
}

// Removes what the queue no longer backs before adding what it holds. Routes that are still right
// survive, as addRoute returns early for them, while the occupation marks are all cleared and set
// anew.
void MapMarchRoute::updateRoutes() {
    const ArmyTaskQueueManager& queue = ArmyTaskQueueManager::get();
    for (auto next = routeDict_.begin(); next != routeDict_.end();) {
        // The iterator moves on before rmvRoute takes the element out of the map, since that would
        // invalidate it.
        const std::int64_t id = (next++)->first;
        if (!queue.find(id) || queue.find(id)->status == MarchStatus::Stationed) rmvRoute(id);
    }
    while (!occupyDict_.empty()) occupationEnd(occupyDict_.begin()->first);

    for (const auto& [id, march] : queue.getTaskInfos()) {
        if (march.status == MarchStatus::Stationed) {
            occupationStart(march);
        } else {
            addRoute(march);
        }
    }
}

void MapMarchRoute::addRoute(const ArmyTaskQueueItem& march) {
    Vec2 start = mapGeometry::coordinateMap2Device(world::homeCell());
    Vec2 end = mapGeometry::coordinateMap2Device(march.cell());
    if (march.status == MarchStatus::Returning) std::swap(start, end);

    const auto drawn = routeDict_.find(march.id);
    // A route whose ends are unchanged keeps its sprites and its aircraft. If the home cell or the
    // direction has changed, an end differs and the route is built again.
    if (drawn != routeDict_.end() && drawn->second.start == start && drawn->second.end == end) return;
    rmvRoute(march.id);

    Route& route = routeDict_.try_emplace(march.id, start, end).first->second;
    for (auto& [cell, points] : route.refCellDict) {
        if (mapGrid_.isShowing(cell)) showPoints(points, route.angle);
    }
    updateArmyIcon(march);
}

void MapMarchRoute::rmvRoute(std::int64_t id) {
    // The extracted element keeps the route alive until its sprites are back in their pools.
    const auto removed = routeDict_.extract(id);
    if (!removed) return;
    for (auto& [cell, points] : removed.mapped().refCellDict) hidePoints(points);
    armyIconPool_.put(removed.mapped().uiArmyIcon);
}

void MapMarchRoute::updateArmyIcon(const ArmyTaskQueueItem& march) {
    if (!routeDict_.contains(march.id)) return;
    Route& route = routeDict_.at(march.id);
    armyIconPool_.put(route.uiArmyIcon);
    // The old aircraft has gone back to the pool by now, so a march with no time left shows none.
    if (march.remainingSec <= 0) return;

    // At least one second, so that a movingCost of zero cannot end up as a divisor.
    const double allSec = std::max(static_cast<double>(march.movingCost), kTickSeconds);
    const auto placeAt = [&](double remainingSec) {
        // The share of time left is measured back from the end: with 15 of 60 seconds left the
        // aircraft is a quarter of the route short of it. Clamping keeps it on the line when the
        // time left exceeds the cost or drops below zero.
        return route.end + (route.start - route.end) * std::clamp(remainingSec / allSec, 0.0, 1.0);
    };
    route.uiArmyIcon = armyIconPool_.take(placeAt(march.remainingSec));
    route.uiArmyIcon->setRotation(route.angle + kArmyTurn);
    // Glides to the place that belongs to one second later, so that the next tick finds the
    // aircraft where it puts it.
    route.uiArmyIcon->runAction(act::moveTo(kTickSeconds, placeAt(march.remainingSec - kTickSeconds)));
}

void MapMarchRoute::occupationStart(const ArmyTaskQueueItem& march) {
    // Called again with each remaining-time event; a repeat writes the same cell and sets the same
    // mark.
    occupyDict_[march.id] = march.cell();
    markOccupation(march.cell(), true);
}

void MapMarchRoute::occupationEnd(std::int64_t id) {
    // An id that is not stationed yields an empty element and nothing happens, so callers need not
    // check first.
    if (const auto ended = occupyDict_.extract(id)) markOccupation(ended.mapped(), false);
}

void MapMarchRoute::showPoints(std::vector<Point>& points, double angle) {
    for (Point& point : points) {
        // Overwrites the handle, so points on show have to be hidden before they are shown again.
        point.uiPt = poolOf(point).take(point.position);
        point.uiPt->setRotation(angle);
    }
}

void MapMarchRoute::hidePoints(std::vector<Point>& points) {
    for (Point& point : points) poolOf(point).put(point.uiPt);
}

void MapMarchRoute::markOccupation(MapCell cell, bool isOccupied) const {
    // Without a resource point's view for the cell the cast gives null and no mark is set; the
    // next remaining-time event tries again.
    if (auto* point = dynamic_cast<MapNodeResLoc*>(mapGrid_.getMapNode(cell).get())) {
        point->updateOccupationIcon(isOccupied);
    }
}

}  // namespace morvask
