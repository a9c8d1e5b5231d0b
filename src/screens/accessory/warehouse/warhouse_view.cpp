/*
 * Shows the warehouse as three sub-tabs and fills the first with a grid of free accessories. The
 * tab view builds a page when it is first chosen and afterwards only hides or shows it. The grid
 * makes its fixed set of cells once and, on events that change which accessories are free, hands
 * each cell an id or empties it. A cell keeps just that id, looks the accessory up again for its
 * texts, and follows level and reform events itself.
 */
#include "screens/accessory/warehouse/warhouse_view.h"

#include "engine/nodes/sprite.h"
#include "engine/scene/rel.h"
#include "engine/widgets/scroll_view.h"
#include "game/accessory/accessory_system_manager.h"
#include "screens/accessory/accessory_texts.h"
#include "screens/accessory/details/accessory_pop_window.h"
#include "screens/accessory/warehouse/blue_print_view.h"
#include "screens/accessory/warehouse/decompose_show_window.h"
#include "screens/accessory/warehouse/exchange_view.h"
#include "services/language.h"
#include "ui/buttons/base_button.h"
#include "ui/buttons/button.h"
#include "ui/res/icon_manager.h"
#include "ui/text/css_styles.h"

namespace morvask {
namespace {

constexpr int kColumns = 4;
/// Under the grid: the batch key and, below it, a line of text that clears the window's bottom corners.
constexpr double kGridBottomHeight = 132;
constexpr double kBatchKeyY = kGridBottomHeight - 48;
constexpr double kHintY = 18;

}  // namespace

// A cell

namespace warehouse {

void AccessoryItem::init() {
    const Vec2 centre = getContentSize().centre();
    add<Sprite>("accessoryPropBottom.png")->setPosition(centre);
    icon_ = add<ImageView>("accessoryBack.png");
    icon_->setName("uiIcon");
    icon_->setPosition(centre);
    reformBadge_ = add<Sprite>("levelBottom2.png");
    reformBadge_->setPosition({30, kSize.height - 20});
    reformText_ = add<XMLLabel>("", CssStyles::default18, Size{44, 26}, H::Center, V::Middle);
    reformText_->setName("reformLevel");
    reformText_->setPosition({8, kSize.height - 33});
    levelBadge_ = add<Sprite>("levelBottom1.png");
    levelBadge_->setPosition({kSize.width - 30, 20});
    levelText_ = add<XMLLabel>("", CssStyles::default18, Size{52, 26}, H::Center, V::Middle);
    levelText_->setName("level");
    levelText_->setPosition({kSize.width - 56, 7});
    // Comes after the icon, badges and texts are made, because it changes all of them.
    setNoAccessoryInfo();

    BaseButton::extend(this);
    onClick({this, &AccessoryItem::tapped});
    AccessoryBox& box = AccessorySystemManager::get().getAccessoryBox();
    listen(box, AccessoryBox::EVT_LEVEL_UP_SUCCESS_REFRESH, &AccessoryItem::refreshData);
    listen(box, AccessoryBox::EVT_REFORM_SUCCESS_REFRESH, &AccessoryItem::refreshData);
}

// An id that the box does not know gives an empty cell. The id is stored before refreshData, which
// finds the accessory through it.
void AccessoryItem::setAccessoryInfo(int id) {
    const AccessoryInfo* info = AccessorySystemManager::get().getAccessoryBox().find(id);
    if (!info) return setNoAccessoryInfo();
    id_ = id;
    setName(fmt::format("accessory{}", id));
    icon_->showInPlace(IconManager::pathOf(info->row().icon));
    for (const Handle<Node>& badge :
         std::initializer_list<Handle<Node>>{reformBadge_, reformText_, levelBadge_, levelText_})
        badge->setVisible(true);
    refreshData();
}

// Id 0 marks the cell as empty; refreshData and tapped both test for it.
void AccessoryItem::setNoAccessoryInfo() {
    id_ = 0;
    setName("emptyCell");
    icon_->showInPlace("accessoryBack.png");
    for (const Handle<Node>& badge :
         std::initializer_list<Handle<Node>>{reformBadge_, reformText_, levelBadge_, levelText_})
        badge->setVisible(false);
}

// Runs in every cell on each level or reform event, so empty cells must fall through. If the
// accessory has left the box, the old texts stay until the grid refills the cell.
void AccessoryItem::refreshData() {
    const AccessoryInfo* info = id_ != 0 ? AccessorySystemManager::get().getAccessoryBox().find(id_) : nullptr;
    if (!info) return;
    reformText_->setString(Language::get(texts::accessory::kGridReform, info->reLevel));
    levelText_->setString(Language::get(texts::accessory::kGridLevel, info->level));
}

void AccessoryItem::tapped() {
    if (id_ == 0) return;
    AccessoryPopWindow::show(AccessoryPopWindow::Opener::Warehouse, id_, AccessoryPopWindow::Mode::Install);
}

}  // namespace warehouse

// The grid

void AccessoryView::init() {
    setName("accessoryGrid");
    const auto scroll = add<ScrollView>(Size{getWidth() - 24, getHeight() - kGridBottomHeight});
    scroll->setName("grid");
    scroll->setBounceEnabled(true);
    scroll->setPosition({12, kGridBottomHeight});
    const Size cell = warehouse::AccessoryItem::kSize;
    // Spreads the spare width over five gaps, the outer two included: a scroll 616 wide less four
    // cells of 120 leaves 136, so each gap is 27.2.
    const double gap = (scroll->getWidth() - kColumns * cell.width) / (kColumns + 1);
    const int rows = kCells / kColumns;
    // Twelve rows with a gap above and below each: with gaps of 27.2 that makes 1793.6.
    const double height = rows * (cell.height + gap) + gap;
    scroll->setInnerContainerSize({scroll->getWidth(), height});
    for (int index = 0; index < kCells; ++index) {
        const int row = index / kColumns;
        const int column = index % kColumns;
        accessoryItems_[index] = scroll->getInnerContainer()->addChild(make<warehouse::AccessoryItem>());
        // Heights count from the bottom, so the first row gets the largest y. The last one, row
        // 11, ends up exactly one gap above the lower edge.
        accessoryItems_[index]->setPosition(
            {gap + column * (cell.width + gap), height - (row + 1) * (cell.height + gap)});
    }
    // Fills the cells once at the start; the events below only report later changes.
    refreshData();

    SlotBox& slots = AccessorySystemManager::get().getSlotBox();
    AccessoryBox& box = AccessorySystemManager::get().getAccessoryBox();
    // Installing or unloading changes which accessories are free, so the slots matter to the grid
    // as well as the box.
    for (const auto* event :
         {&SlotBox::EVT_INSTALL_ACCESSORY_REFRESH, &SlotBox::EVT_UNLOAD_ACCESSORY_REFRESH, &SlotBox::EVT_TYPE_RESET})
        listen(slots, *event, &AccessoryView::refreshData);
    for (const auto* event : {&AccessoryBox::EVT_PORT_ACCESSORY_REFRESH, &AccessoryBox::EVT_DECOMPOSE_ACCESSORY_REFRESH,
                              &AccessoryBox::EVT_TYPE_RESET})
        listen(box, *event, &AccessoryView::refreshData);

    const auto batch = add<Button>(Language::get(texts::accessory::kBatchDecompose), ButtonType::LongRed);
    batch->setName("batchDecompose");
    batch->setPosition({getWidth() / 2, kBatchKeyY});
    batch->onClick(this, [] { BatchdecomposeAccessoryPopWindow::show(); });
    const auto line = add<XMLLabel>(Language::get(texts::accessory::kBatchDecomposeHint), CssStyles::default20,
                                    Size{getWidth(), 30}, H::Center, V::Middle);
    line->setPosition({0, kHintY});
}

// Goes over all the cells, not just the filled ones, so that leftovers are cleared: with 5 free
// accessories, cells 0 to 4 are set and 5 to 47 emptied. Entries past the last cell are not shown.
void AccessoryView::refreshData() {
    const std::vector<AccessoryInfo> free = AccessorySystemManager::get().getAccessoryBox().getShowAccessoryInfos();
    for (int index = 0; index < kCells; ++index) {
        if (index < std::ssize(free)) {
            accessoryItems_[index]->setAccessoryInfo(free[index].id);
        } else {
            accessoryItems_[index]->setNoAccessoryInfo();
        }
    }
}

// The tab

void WarhouseView::init() {
    setName("warehouse");
    twoMenuContainer_ = add<SwitchButtonContainer>(0);
    twoMenuContainer_->setName("warehouseTabs");
    REL::relParent(twoMenuContainer_);
    // The member is assigned before the buttons are set up, because showView reads it to find the
    // page's parent.
    twoMenuContainer_->initButtons(
        {{Language::get(texts::accessory::kAccessoriesSubTab), {this, &WarhouseView::showView}},
         {Language::get(texts::accessory::kBlueprintsSubTab), {this, &WarhouseView::showView}},
         {Language::get(texts::accessory::kExchangeSubTab), {this, &WarhouseView::showView}}},
        startTab_);
}

// Expects a tab from 1 to 3, as the number less one indexes views_. For tab 3 with tab 1 open,
// slot 0 is hidden and slot 2 is shown, or built if its handle is still empty.
void WarhouseView::showView(int tab) {
    const std::size_t selected = tab - 1;
    for (std::size_t index = 0; index < views_.size(); ++index)
        if (views_[index] && index != selected) views_[index]->setVisible(false);
    if (views_[selected]) {
        views_[selected]->setVisible(true);
        return;
    }
    const Handle<Node> area = twoMenuContainer_->viewLayer();
    // The page leaves out the strip of height kPageTop.
    const Size size{area->getWidth(), area->getHeight() - SwitchButtonContainer::kPageTop};
    NodePtr view;
    switch (tab) {
        case kAccessoriesTab: view = make<AccessoryView>(size); break;
        case kBlueprintsTab: view = make<BluePrintView>(size); break;
        default: view = make<ExchangeView>(size); break;
    }
    // The area takes ownership of the page; views_ keeps only a handle for later switching.
    views_[selected] = area->addChild(std::move(view));
}

}  // namespace morvask
