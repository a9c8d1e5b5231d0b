#pragma once

#include <map>
#include <memory>
#include <vector>

#include "screens/world/map/map_node.h"
#include "ui/ground/abstract_ground_grid.h"

namespace morvask {

class MapMarchRoute;

/// The cells of the world that are in view, with what stands on them, the marches and the taps. Views come from a pool
/// per kind, so there are never more than a screenful of each.
class MapGrid : public AbstractGroundGrid {
public:
    MapGrid();

    /// Whether a cell is in view, be it empty or not.
    bool isShowing(MapCell cell) const { return showingCellDict_.contains(cell); }
    /// Empty for a cell that is out of view or shows nothing.
    Handle<MapNode> getMapNode(MapCell cell) const;
    /// Has the stale ones among the cells in view fetched again.
    void updateShowingCelles();
    /// For the log, by which a hand can be steered from outside: for each kind of cell, the one nearest the middle of
    /// the view that a tap reaches; then, for each kind of which none is in reach, the one nearest the middle that
    /// shows in the view all the same, under a bar or at its edge.
    void logCellsInView() const;

private:
    /// Also the views' z order: a city's name plate lies over its neighbours' fields.
    enum class ViewKind { Border, ResLoc, Player, Self };

    struct ShownCell {
        Handle<MapNode> uiNode;
        ViewKind kind = ViewKind::Border;
    };

    /// Shows nothing before the first `updateGrid`.
    void init() override;
    /// Cells are made a little before they come into view: those that cannot reach it yet are not walked.
    bool mayShow(const Node& child, const Renderer& renderer, const DrawState& state) const override;
    void showCell(GridPoint point) override;
    void hideCell(GridPoint point) override;

    void handleNodeUpdate(MapCell cell, const protocol::NodeInfo* node);
    MapNode& getShowNode(MapCell cell, ViewKind kind);
    void putShowNode(ShownCell& shown);

    /// The log of the cells in view, once for all the cells of one reply.
    void logCellsOfReply();

    static ViewKind kindOf(const protocol::NodeInfo& node);
    static std::shared_ptr<MapNode> makeView(ViewKind kind);

    /// The cells beyond the world's edge too.
    std::map<MapCell, ShownCell> showingCellDict_;
    std::map<ViewKind, std::vector<std::shared_ptr<MapNode>>> nodePool_;
    Handle<MapMarchRoute> uiMapMarchRoute_;
    bool isLogDue_ = false;
};

}  // namespace morvask
