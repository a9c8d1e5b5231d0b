/*
 * Answers reads of map cells from memory and fills the gaps in batches. A read of a missing or
 * stale cell puts it in waitUpdateList_ and waitUpdateDict_, and a zero-delay timer then turns the
 * list into one block request or a run of list requests. The reply stamps and stores the awaited
 * cells, while a failed request only frees its cells for another try. Nodes are stored through
 * storeNodeData, which tells the views.
 */
#include "game/world/world_map_mgr.h"

#include "game/guide_link.h"
#include "net/request.h"
#include "protocol/world/world_messages.h"

namespace morvask {
namespace {

using protocol::GetMapNodeBlockData;
using protocol::GetMapNodeListData;
using protocol::NodeInfo;

constexpr std::int64_t kFewestBlockCells = 40;
constexpr std::int64_t kLeastBlockFillPercent = 80;
/// In cells: more than two screens in every direction.
constexpr int kKeptDistance = 24;

/// The rectangle around the cells, when they are many and fill most of it.
std::optional<GetMapNodeBlockData> denseBlock(const std::vector<MapCell>& cells) {
    if (std::ssize(cells) < kFewestBlockCells) return std::nullopt;
    const auto [left, right] = std::ranges::minmax(cells, {}, &MapCell::x);
    const auto [top, bottom] = std::ranges::minmax(cells, {}, &MapCell::y);
    const std::int64_t area = std::int64_t{right.x - left.x + 1} * (bottom.y - top.y + 1);
    // Forty cells in a 10 by 5 rectangle pass, as 50 * 80 = 4000 is not above 40 * 100; in a 10 by
    // 6 one, 60 * 80 = 4800 is, and they go as a list.
    if (area * kLeastBlockFillPercent > std::ssize(cells) * 100) return std::nullopt;
    return GetMapNodeBlockData{{left.x, top.y}, {right.x, bottom.y}};
}

}  // namespace

/// A reply counts only for the cells that were waited for, though a block's covers its whole rectangle.
template <class Request>
struct WorldMapMgr::FetchCommand : AbstractC2SCommand1<Request> {
    static constexpr bool isBackground = true;

    void apply(const protocol::MapNodes& reply) const { get().receive(cells, reply.nodes); }
    void refused(ReturnCode) const { get().release(cells); }
    void undecodable() const { get().release(cells); }

    std::vector<MapCell> cells;
};

void WorldMapMgr::init() {
    info_.clear();
    updateTimeDict_.clear();
    waitUpdateList_.clear();
    waitUpdateDict_.clear();
    waitUpdateDelay_.stop();
    dispatchEvent(EVT_TYPE_RESET);
}

const NodeInfo* WorldMapMgr::getNodeData(MapCell cell) {
    lastRead_ = cell;
    const auto fetched = updateTimeDict_.find(cell);
    // An empty cell has a time but no node, so it is not asked for again until that time is stale.
    if (fetched == updateTimeDict_.end() || TimeUtils::getCurrentMillis() - fetched->second > kUpdateInterval) {
        addWaitUpdateList(cell);
    }
    const auto held = info_.find(cell);
    return held == info_.end() ? nullptr : &held->second;
}

void WorldMapMgr::setNodeData(MapCell cell, std::optional<NodeInfo> node) {
    if (guideNode_ == cell && GuideLink::isRunning()) {
        guideNodeOriginalInfo_ = std::move(node);
        return;
    }
    storeNodeData(cell, std::move(node));
}

void WorldMapMgr::storeNodeData(MapCell cell, std::optional<NodeInfo> node) {
    if (node) {
        info_.insert_or_assign(cell, *node);
    } else {
        info_.erase(cell);
    }
    // The pointer leads to this call's own copy, which ends with the call, not to the entry in
    // info_.
    dispatchEvent(EVT_TYPE_NODE_INFO_UPDATED, cell, node ? &*node : nullptr);
}

void WorldMapMgr::updateNodesDataForced(const std::vector<MapCell>& cells) {
    for (const MapCell cell : cells) addWaitUpdateList(cell);
}

void WorldMapMgr::setNodeProtectionState(MapCell cell, bool isProtection, PlayerId playerId) {
    const auto held = info_.find(cell);
    if (held == info_.end()) return;
    protocol::NodeInfoPlayer* city = held->second.player();
    if (city && city->playerId == playerId) {
        city->isProtection = isProtection;
        setNodeData(cell, held->second);
    } else {
        addWaitUpdateList(cell);
    }
}

void WorldMapMgr::addWaitUpdateList(MapCell cell) {
    // Also drops cells whose request is under way, since they stay in waitUpdateDict_ after the
    // list is sent.
    if (!waitUpdateDict_.insert(cell).second) return;
    waitUpdateList_.push_back(cell);
    if (waitUpdateList_.size() == 1) waitUpdateDelay_.timeOut({this, &WorldMapMgr::requestMapNodeInfo}, 0);
}

void WorldMapMgr::requestMapNodeInfo() {
    // Emptied before sending, so that the next cell queued is again the first and starts the
    // timer.
    const std::vector<MapCell> cells = std::exchange(waitUpdateList_, {});
    if (const auto block = denseBlock(cells)) return fetch(*block, cells);
    for (auto first = cells.begin(); first != cells.end();) {
        const auto last = std::ranges::next(first, GetMapNodeListData::kMostCells, cells.end());
        fetch(GetMapNodeListData{{first, last}}, {first, last});
        first = last;
    }
}

template <class Request>
void WorldMapMgr::fetch(Request request, std::vector<MapCell> cells) {
    exec(FetchCommand<Request>{AbstractC2SCommand1<Request>{std::move(request)}, std::move(cells)});
}

void WorldMapMgr::receive(std::span<const MapCell> cells, std::span<const NodeInfo> nodes) {
    std::map<MapCell, std::optional<NodeInfo>> byCell;
    for (const NodeInfo& node : nodes) byCell[node.cell()] = node;
    const Millis now = TimeUtils::getCurrentMillis();
    for (const MapCell cell : cells) {
        // Stamped before the node is stored: a view that reads the cell on the event would
        // otherwise find it stale and queue it again.
        updateTimeDict_[cell] = now;
        waitUpdateDict_.erase(cell);
        // A cell that the reply leaves out gets an empty optional from byCell, which stands for an
        // empty cell.
        setNodeData(cell, std::move(byCell[cell]));
    }
    if (updateTimeDict_.size() > kMostCells) forgetDistantCells();
}

void WorldMapMgr::forgetDistantCells() {
    const auto isDistant = [this](const auto& entry) {
        // The larger of the two offsets counts, so what stays is a square of at most 49 by 49
        // cells, 2401 in all and below kMostCells.
        return std::max(std::abs(entry.first.x - lastRead_.x), std::abs(entry.first.y - lastRead_.y)) > kKeptDistance;
    };
    std::erase_if(info_, isDistant);
    std::erase_if(updateTimeDict_, isDistant);
}

void WorldMapMgr::release(std::span<const MapCell> cells) {
    for (const MapCell cell : cells) waitUpdateDict_.erase(cell);
}

}  // namespace morvask
