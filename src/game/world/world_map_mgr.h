#pragma once

#include <map>
#include <optional>
#include <set>
#include <span>
#include <vector>

#include "base/event.h"
#include "base/scheduler.h"
#include "base/time_utils.h"
#include "protocol/world/node_info.h"

namespace morvask {

/// The cache of the world map. A read answers at once from what is held; the cells that were read in one frame and
/// are missing or stale are fetched together in the next, in the background.
class WorldMapMgr : public Manager<WorldMapMgr> {
public:
    /// After a login has replaced the records, for views to redraw whole.
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};
    static constexpr int GRID_ROW_NUM = kWorldSize;
    static constexpr int GRID_COL_NUM = kWorldSize;
    /// The id of the march that the beginners' guide makes up.
    static constexpr std::int64_t ARMY_QUEUE_ITEM_ID = -1;
    /// A cell is stale when its fetch is older than this on the device's clock.
    static constexpr Millis kUpdateInterval = 30'000;
    /// Beyond so many cells, those far from the one last read are forgotten.
    static constexpr std::size_t kMostCells = 4'096;

    /// With the cell and what it holds now; null for nothing.
    static constexpr Event<MapCell, const protocol::NodeInfo*> EVT_TYPE_NODE_INFO_UPDATED{"evt_type_node_info_updated"};

    /// Forgets everything, at every login.
    void init();

    /// Null for a cell that is empty or not known yet. Good until the cell next changes.
    const protocol::NodeInfo* getNodeData(MapCell cell);
    void setNodeData(MapCell cell, std::optional<protocol::NodeInfo> node);

    /// Whether cells wait for their fetch: read in this frame, or asked for and not answered yet.
    bool isFetching() const { return !waitUpdateDict_.empty(); }

    /// Fetches the cells whatever their age.
    void updateNodesDataForced(const std::vector<MapCell>& cells);

    /// A cell that is held with anything but that player's city is fetched again.
    void setNodeProtectionState(MapCell cell, bool isProtection, PlayerId playerId);

    // The beginners' guide teaches marches on a resource point and a march that exist in the client alone. While the
    // guide runs, what the server says of that point's cell waits until the point is taken away.

    /// Takes up the guide's point and march for the rest of the run; the guide's steps know from this whether an
    /// earlier step of the same run did so.
    void extendForGuide() { isExtended_guide_ = true; }
    bool isExtended_guide() const { return isExtended_guide_; }
    /// A level 2 iron point diagonally next to the player's city, over whatever the cell held.
    void generateGuidNode();
    /// Gives the cell back what the server said of it meanwhile, or empties it. Nothing without a point.
    void destoryGuideNode();
    std::optional<MapCell> getGuideNodePosition() const { return guideNode_; }
    /// The guide's march sets out for the point, and collects two seconds later.
    void addGuideArmayTask();
    /// The guide's march collecting, and full at once as it carries nothing; made when it is missing.
    void addGuideCollectionTask();
    /// The guide's march comes home and leaves the list two seconds later.
    void addGuideBackTask();
    /// Takes the guide's march away for good, so that nothing can recall it from the server once the guide is over.
    void removeGuideArmyTask();

private:
    template <class Request>
    struct FetchCommand;

    void addWaitUpdateList(MapCell cell);
    void requestMapNodeInfo();
    template <class Request>
    void fetch(Request request, std::vector<MapCell> cells);
    void receive(std::span<const MapCell> cells, std::span<const protocol::NodeInfo> nodes);
    void release(std::span<const MapCell> cells);
    void forgetDistantCells();
    /// Stores a cell's node and tells the views, whatever the guide holds.
    void storeNodeData(MapCell cell, std::optional<protocol::NodeInfo> node);

    std::map<MapCell, protocol::NodeInfo> info_;
    std::map<MapCell, Millis> updateTimeDict_;
    MapCell lastRead_;
    /// The next batch, in the order of the reads.
    std::vector<MapCell> waitUpdateList_;
    /// The cells of the next batch and of the requests under way.
    std::set<MapCell> waitUpdateDict_;
    Timer waitUpdateDelay_;

    bool isExtended_guide_ = false;
    std::optional<MapCell> guideNode_;
    /// What arrived for the guide's cell while the guide ran.
    std::optional<protocol::NodeInfo> guideNodeOriginalInfo_;
    Timer guideCollectionDelay_;
};

}  // namespace morvask
