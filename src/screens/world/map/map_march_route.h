#pragma once

#include <map>
#include <vector>

#include "game/world/army_task_queue_manager.h"
#include "ui/ground/sprite_pool.h"

namespace morvask {

class MapGrid;

/// The player's marches on the map: for a flight a dotted line, an arrow and a gliding aircraft, for a stationed march
/// the mark on its resource point. Only the points of cells in view have sprites.
class MapMarchRoute : public Node {
public:
    /// The grid is the layer's parent.
    explicit MapMarchRoute(const MapGrid& mapGrid) : mapGrid_{mapGrid} {}

    void showCell(MapCell cell);
    void hideCell(MapCell cell);

private:
    struct Point {
        Vec2 position;
        bool isArrow = false;
        Handle<Sprite> uiPt;
    };

    struct Route {
        Route(Vec2 from, Vec2 to);

        Vec2 start;
        Vec2 end;
        /// Degrees, clockwise.
        double angle;
        std::map<MapCell, std::vector<Point>> refCellDict;
        Handle<Sprite> uiArmyIcon;
    };

    void init() override;
    void updateRoutes();
    /// Leaves a route that is drawn as it should be alone.
    void addRoute(const ArmyTaskQueueItem& march);
    void rmvRoute(std::int64_t id);
    void updateArmyIcon(const ArmyTaskQueueItem& march);
    void occupationStart(const ArmyTaskQueueItem& march);
    void occupationEnd(std::int64_t id);

    void showPoints(std::vector<Point>& points, double angle);
    void hidePoints(std::vector<Point>& points);
    void markOccupation(MapCell cell, bool isOccupied) const;
    SpritePool& poolOf(const Point& point) { return point.isArrow ? routeArrowPool_ : routePtsPool_; }

    static constexpr int kArmyOrder = 2;

    const MapGrid& mapGrid_;
    /// Both by march id.
    std::map<std::int64_t, Route> routeDict_;
    std::map<std::int64_t, MapCell> occupyDict_;
    SpritePool routePtsPool_{*this, "homeWorldRoadArrow.png"};
    SpritePool routeArrowPool_{*this, "worldRoadArrow.png", anchor::kRight};
    SpritePool armyIconPool_{*this, "homePageArmy.png", anchor::kCentre, kArmyOrder};
};

}  // namespace morvask
