/*
 * Turns a map node into a bookmark record, lets taps on the marks change the record's type bits,
 * and sends it as a command when OK is tapped. The store is asked about duplicates and room before
 * the command goes out, and it takes the record only after a successful reply. Name and
 * coordinates are settled in the constructor, so the marks are all that can change while the form
 * is open.
 */
#include "screens/world/bookmarks/home_page_world_cell_tips.h"

#include "game/world/world_collection_store.h"
#include "screens/world/bookmarks/bookmark_kinds.h"
#include "screens/world/world_places.h"
#include "screens/world/world_texts.h"
#include "services/language.h"
#include "ui/buttons/button.h"
#include "ui/layout_file.h"
#include "ui/popups/mui_pop.h"
#include "ui/res/ui_json_mgr.h"
#include "ui/text/xml_decoder.h"

namespace morvask {

void HomePageWorldCellTips::show(const protocol::NodeInfo& node) {
    MUIPop::panel(Language::get(texts::world::kAddBookmark), make<HomePageWorldCellTips>(node));
}

HomePageWorldCellTips::HomePageWorldCellTips(const protocol::NodeInfo& node)
    : bookmark_{.cell = node.cell(),
                .desc = world::nameOf(node) + Language::get(texts::world::kCoordinatesAfterName, node.x, node.y)} {}

void HomePageWorldCellTips::init() {
    setContentSize(addChild(loadLayout(UIJsonMgr::homePageWorldCellTips))->getContentSize());
    // The label reads markup, so the name inside the description is escaped for display. The
    // record itself keeps the plain text.
    child<XMLLabel>("labelPosition")->setString(XMLDecoder::escape(bookmark_.desc));
    onMarkTap(*this, {this, &HomePageWorldCellTips::toggle});
    child<Button>("btnOK")->onClick(this, &HomePageWorldCellTips::okEventClick);
    child<Button>("btnClose")->onClick(this, &HomePageWorldCellTips::close);
}

void HomePageWorldCellTips::toggle(int mark) {
    // XOR flips the tapped bits and leaves the others: 1 with 2 tapped gives 3, and tapping 1 then
    // gives 2.
    bookmark_.resType ^= mark;
    showMarks(*this, bookmark_.resType);
}

void HomePageWorldCellTips::okEventClick() {
    WorldCollectionStore& store = WorldCollectionStore::get();
    // The duplicate test comes first, so with a full list a known place is still reported as
    // already bookmarked. Either refusal leaves the form open.
    if (store.checkWorldCollection(bookmark_.cell))
        return MUIPop::message(Language::get(texts::world::kPlaceAlreadyBookmarked));
    if (store.isWorldCollectionMax()) return MUIPop::message(Language::get(texts::world::kBookmarksFullRemoveOne));

    const Callback<> closeIfShown{this, &HomePageWorldCellTips::close};
    // The reply is tied to the store and not to the form, so it works on its own copy of the
    // record.
    const auto answered = [&store, bookmark = bookmark_, closeIfShown](ReturnCode state) {
        if (state == ReturnCode::SUCCESS) {
            store.addWorldCollection(bookmark);
            MUIPop::toast(Language::get(texts::world::kBookmarkAdded));
        }
        // Runs after a failure too, so the form closes whatever the answer was.
        closeIfShown();
    };
    exec(WorldMapAddCollectionCommand{{bookmark_}}, {&store, answered});
}

void HomePageWorldCellTips::close() {
    AbstractAlter::hideAround(*this);
}

}  // namespace morvask
