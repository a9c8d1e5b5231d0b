#pragma once

#include <map>
#include <memory>
#include <optional>
#include <vector>

#include "engine/widgets/list_view.h"
#include "protocol/world/bookmark_messages.h"
#include "screens/common/abstract_window.h"

namespace morvask {

class HomePageWorldCollectionCellView;

/// The player's bookmarks under four tabs. Edits go into a working copy, and are sent together when the window goes.
class HomePageWorldCollectionView : public AbstractWindow {
public:
    HomePageWorldCollectionView() : AbstractWindow{"HomePageWorldCollectionView", 1} {}

private:
    using Bookmarks = std::map<MapCell, protocol::WorldCollectionInfo>;
    using Row = HomePageWorldCollectionCellView;

    void init() override;
    void cleanUp() override;
    void chooseTab(int mark);
    void showTabs();
    void takeBookmarks();
    void updateViewData();
    /// Rows are made as they are first needed, and then reused.
    const std::shared_ptr<Row>& rowAt(std::size_t index);

    void changeCollectionData(const protocol::WorldCollectionInfo& bookmark);
    void goTo(MapCell cell);
    void delItem(MapCell cell);

    /// The mark of the chosen tab; 0 for all.
    int clickType_ = 0;
    /// As the store had them, once it has announced them, and as they have been edited.
    std::optional<Bookmarks> stored_;
    Bookmarks tmpCollectionData_;
    std::vector<std::shared_ptr<Row>> listViewContainer_;
    Handle<ListView> list_;
    Handle<Node> tabs_;
};

}  // namespace morvask
