/*
 * Shows one bookmark as a row with an editable description, marks to toggle and buttons to go to
 * the place or remove it. An edit goes into the row's own record, then into the widgets, and is
 * then reported as a whole record through `changed`. Going and removing report just the cell and
 * alter nothing here. `setNodeInfo` replaces the record and all that is shown of it, so one row
 * can serve different bookmarks in turn.
 */
#include "screens/world/bookmarks/home_page_world_collection_cell_view.h"

#include "base/string_utils.h"
#include "screens/world/bookmarks/bookmark_kinds.h"
#include "screens/world/world_texts.h"
#include "services/language.h"
#include "ui/audio_manager.h"
#include "ui/buttons/button.h"
#include "ui/input/my_edit_box.h"
#include "ui/layout_file.h"
#include "ui/res/ui_json_mgr.h"

namespace morvask {
namespace {

constexpr double kCellFontSize = 26;
/// A display count: characters beyond ASCII count twice.
constexpr int kLongestDescription = 30;

}  // namespace

void HomePageWorldCollectionCellView::init() {
    setContentSize(addChild(loadLayout(UIJsonMgr::homePageWorldCollectionCellView))->getContentSize());
    // The layout must be loaded by now, because the edit box is placed inside its `panelEdit`.
    createEdit();
    onMarkTap(*this, {this, &HomePageWorldCollectionCellView::changeNodeCtype});
    // The cell is read at the tap and not captured here, so a reused row speaks for the bookmark
    // it shows at that moment.
    child<Button>("imgSearch")->onClick(this, [this] { listeners_.goTo(nodeInfo_.cell); });
    child<Button>("imgDel")->onClick(this, [this] { listeners_.remove(nodeInfo_.cell); });
}

void HomePageWorldCollectionCellView::createEdit() {
    const Handle<Node> frame = child("panelEdit");
    description_ = frame->add<MyEditBox>(frame->getContentSize(), "editBoxBack.png");
    description_->setFontSize(kCellFontSize);
    listen(*description_, EditBox::BEGAN, [] { AudioManager::get().playEffect(SoundRes::SOUND_COMMON_BUTTON); });
    listen(*description_, EditBox::ENDED, &HomePageWorldCollectionCellView::changeNodeDesc);
}

void HomePageWorldCollectionCellView::setNodeInfo(const protocol::WorldCollectionInfo& bookmark) {
    nodeInfo_ = bookmark;
    description_->setText(bookmark.desc);
    child<XMLLabel>("labelPosition")
        ->setString(Language::get(texts::world::kCoordinatesAfterName, bookmark.cell.x, bookmark.cell.y));
    showMarks(*this, marksOf(bookmark));
}

// A box that was emptied shows the description again.
void HomePageWorldCollectionCellView::changeNodeDesc() {
    const std::string typed = trim(description_->getText());
    // Trimming comes first, so a box of spaces counts as empty. The limit of 30 is reached by 30
    // ASCII letters or by 15 characters beyond ASCII.
    if (!typed.empty()) nodeInfo_.desc = StringUtils::getCountChar(typed, kLongestDescription).head;
    description_->setText(nodeInfo_.desc);
    // Reported even if the text is the same; the list compares records with the stored ones before
    // it sends any.
    listeners_.changed(nodeInfo_);
}

void HomePageWorldCollectionCellView::changeNodeCtype(int mark) {
    // Starts from `marksOf` and not from the raw field, so the toggle acts on the same marks that
    // `setNodeInfo` displayed.
    nodeInfo_.resType = marksOf(nodeInfo_) ^ mark;
    showMarks(*this, nodeInfo_.resType);
    listeners_.changed(nodeInfo_);
}

}  // namespace morvask
