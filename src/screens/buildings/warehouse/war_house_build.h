#pragma once

#include <map>

#include "engine/widgets/list_view.h"

namespace morvask {

/// Every building of the base and the outside area above the build queues: those with an order first, then by level.
class WarHouseBuild : public Layout {
public:
    using Layout::Layout;

private:
    void init() override;
    Handle<Node> addRow(int location);
    void requestRebuild();
    void RefreshListView();

    Handle<ListView> listView_;
    /// The level that each location's row showed last, to tell which have risen.
    std::map<int, int> shownLevels_;
    ActionId pendingRebuild_{};
};

}  // namespace morvask
