/*
 * Lists bookmarks from a working copy, filtered by the chosen tab, and sends the changed ones in
 * one command when the window is cleaned up. The store's first announcement fills both `stored_`,
 * which then stays as it is, and the working copy, which takes the edits that rows report. Later
 * announcements drop entries the store no longer has. A new tab or an announcement lays the rows
 * out again from the copy, while an edit does not.
 */
#include "screens/world/bookmarks/home_page_world_collection_view.h"

#include "engine/nodes/scale9_sprite.h"
#include "engine/scene/rel.h"
#include "game/world/world_collection_store.h"
#include "screens/common/home_page_link.h"
#include "screens/world/bookmarks/bookmark_kinds.h"
#include "screens/world/bookmarks/home_page_world_collection_cell_view.h"
#include "screens/world/world_texts.h"
#include "services/language.h"
#include "ui/layout_file.h"
#include "ui/res/ui_json_mgr.h"

namespace morvask {
namespace {

// The stretchable middle of the scale-9 picture, a single pixel, so the corners keep their size.
constexpr Rect kPanelCentre{32, 30, 1, 1};
/// From the screen's edges.
constexpr double kPanelTop = 69;
constexpr double kListTop = 90;
constexpr double kListBottom = 130;
constexpr double kCollectionRowGap = 5;

}  // namespace

void HomePageWorldCollectionView::init() {
    setWindowTitle(Language::get(texts::world::kBookmarks));
    REL::relParent(add<Scale9Sprite>("viewBack.png", kPanelCentre), 0, 0, kPanelTop - kTitleHeight, 0);
    list_ = add<ListView>();
    list_->setGravity(ListGravity::Center);
    list_->setItemsMargin(kCollectionRowGap);
    REL::relParent(list_, 0, 0, kListTop - kTitleHeight, kListBottom);

    tabs_ = addChild(loadLayout(UIJsonMgr::homePageWorldCollectionView));
    const Callback<int> choose{this, &HomePageWorldCollectionView::chooseTab};
    kAllBookmarks.onTap(*tabs_, choose);
    onMarkTap(*tabs_, choose);
    showTabs();

    WorldCollectionStore& store = WorldCollectionStore::get();
    // Listening starts before the request, so an announcement made during `initWorldCollection`
    // itself is not missed.
    listen(store, WorldCollectionStore::worldMapCollection, &HomePageWorldCollectionView::takeBookmarks);
    store.initWorldCollection();
}

void HomePageWorldCollectionView::cleanUp() {
    std::vector<protocol::WorldCollectionInfo> edited;
    for (const auto& [cell, bookmark] : tmpCollectionData_) {
        // The lookup finds its cell because the copy starts with the keys of `stored_` and can
        // only lose some. Before the first announcement the copy is empty, so the unset `stored_`
        // is not touched. The comparison is by value: a bookmark set back to its stored state is
        // not sent.
        if (bookmark != stored_->at(cell)) edited.push_back(bookmark);
    }
    if (edited.empty()) return;

    // The store goes with the home page, which may be what takes this window away.
    const auto answered = [edited](ReturnCode state) {
        WorldCollectionStore* store = WorldCollectionStore::find();
        if (store && state == ReturnCode::SUCCESS) store->modifyWorldCollection(edited);
    };
    // Unowned: the edit is kept after the view has closed; it captures only the bookmark.
    exec(WorldMapModifyCollectionCommand{{edited}}, WorldMapModifyCollectionCommand::Done::unowned(answered));
}

void HomePageWorldCollectionView::chooseTab(int mark) {
    // `exchange` stores the new mark and returns the old one, so a second tap on the chosen tab
    // leaves the rows and the scroll position alone.
    if (std::exchange(clickType_, mark) == mark) return;
    showTabs();
    updateViewData();
}

void HomePageWorldCollectionView::showTabs() {
    kAllBookmarks.show(*tabs_, clickType_ == kAllBookmarks.mark);
    showMarks(*tabs_, clickType_);
}

// After the first announcement only removals are announced, so the edits stay.
void HomePageWorldCollectionView::takeBookmarks() {
    const WorldCollectionStore& store = WorldCollectionStore::get();
    // `emplace` returns the value just stored, so one fetch fills both maps. An optional tells
    // "not announced yet" from "announced, but without bookmarks".
    if (!stored_) tmpCollectionData_ = stored_.emplace(store.getWorldCollection());
    // `stored_` keeps the removed entries, which has no effect, since `cleanUp` walks the copy.
    std::erase_if(tmpCollectionData_, [&](const auto& entry) { return !store.checkWorldCollection(entry.first); });
    updateViewData();
}

void HomePageWorldCollectionView::updateViewData() {
    // All rows come off, including those beyond the new count; the container still owns them for
    // the next use.
    for (const auto& row : listViewContainer_) row->detach();
    std::size_t shown = 0;
    for (const auto& [cell, bookmark] : tmpCollectionData_) {
        // A bookmark needs all the bits of the tab's mark: marks 3 pass tab 2, since 3 & 2 is 2,
        // marks 1 do not, and tab 0 lets everything through.
        if ((marksOf(bookmark) & clickType_) == clickType_) list_->addChild(rowAt(shown++))->setNodeInfo(bookmark);
    }
    list_->jumpToTop();
}

const std::shared_ptr<HomePageWorldCollectionView::Row>& HomePageWorldCollectionView::rowAt(std::size_t index) {
    // Indices must be asked for in order from 0, as `updateViewData` does, because a call adds at
    // most one row.
    if (index == listViewContainer_.size()) {
        listViewContainer_.push_back(
            make<Row>(Row::Listeners{.changed = {this, &HomePageWorldCollectionView::changeCollectionData},
                                     .goTo = {this, &HomePageWorldCollectionView::goTo},
                                     .remove = {this, &HomePageWorldCollectionView::delItem}}));
    }
    return listViewContainer_[index];
}

void HomePageWorldCollectionView::changeCollectionData(const protocol::WorldCollectionInfo& bookmark) {
    // An edit for a removed cell is ignored, so it cannot bring the bookmark back. The list is not
    // rebuilt: a row that has just lost the tab's mark stays until the next rebuild.
    if (tmpCollectionData_.contains(bookmark.cell)) tmpCollectionData_.at(bookmark.cell) = bookmark;
}

void HomePageWorldCollectionView::goTo(MapCell cell) {
    close();
    HomePageLink::get().gotoWorldPosition(cell.x, cell.y);
}

void HomePageWorldCollectionView::delItem(MapCell cell) {
    WorldCollectionStore& store = WorldCollectionStore::get();
    // The row is not touched here; it goes when the store announces the removal and
    // `takeBookmarks` runs.
    const auto answered = [&store, cell](ReturnCode state) {
        if (state == ReturnCode::SUCCESS) store.removeWorldCollection(cell);
    };
    exec(WorldMapRemoveCollectionCommand{{cell}}, {&store, answered});
}

}  // namespace morvask
