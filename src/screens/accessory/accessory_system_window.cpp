/*
 * Sets up the accessory window's three tabs and keeps the marks on two of them current. init
 * builds the tabs, subscribes to the managers whose state the marks depend on, and then sets both
 * marks once. updateBtn1 serves the equipment tab and updateBtn2 the supply line tab, each asking
 * its manager afresh, so a repeated event does no harm. showBlueprints leads to the warehouse's
 * blueprints whether or not that page exists yet.
 */
#include "screens/accessory/accessory_system_window.h"

#include "game/accessory/accessory_system_manager.h"
#include "game/player/user_info_mgr.h"
#include "game/props/props_info_mgr.h"
#include "game/states/daily_states.h"
#include "game/supply/supply_line_manager.h"
#include "screens/accessory/accessory_texts.h"
#include "screens/accessory/info/accessory_info_view.h"
#include "screens/accessory/supply/supply_line_view.h"
#include "screens/accessory/warehouse/warhouse_view.h"
#include "services/language.h"

namespace morvask {

void AccessorySystemWindow::init() {
    // Unlike the other two pages, the warehouse has a factory of its own: it remembers the view
    // for showBlueprints and reads warehouseStartTab_ when the page is made, not when the tabs are
    // set up.
    const auto makeWarehouse = [this](Size size) {
        const auto view = make<WarhouseView>(size, warehouseStartTab_);
        warhouseView_ = view;
        return NodePtr{view};
    };
    initTabs(
        {{Language::get(texts::accessory::kEquipTab), pageOf<AccessoryInfoView>(Handle<AccessorySystemWindow>{this})},
         {Language::get(texts::accessory::kSupplyLineTab), pageOf<SupplyLineView>()},
         {Language::get(texts::accessory::kWarehouseTab), makeWarehouse}});
    setWindowTitle(Language::get(texts::accessory::kAccessories));

    AccessorySystemManager& accessories = AccessorySystemManager::get();
    SlotBox& slots = accessories.getSlotBox();
    AccessoryBox& box = accessories.getAccessoryBox();
    // These events alter what is installed in the slots, and with it the answer that updateBtn1
    // asks for.
    for (const auto* event :
         {&SlotBox::EVT_INSTALL_ACCESSORY_REFRESH, &SlotBox::EVT_UNLOAD_ACCESSORY_REFRESH, &SlotBox::EVT_TYPE_RESET})
        listen(slots, *event, &AccessorySystemWindow::updateBtn1);
    for (const auto* event : {&AccessoryBox::EVT_LEVEL_UP_SUCCESS_REFRESH, &AccessoryBox::EVT_REFORM_SUCCESS_REFRESH,
                              &AccessoryBox::EVT_DECOMPOSE_ACCESSORY_REFRESH, &AccessoryBox::EVT_PORT_ACCESSORY_REFRESH,
                              &AccessoryBox::EVT_TYPE_RESET})
        listen(box, *event, &AccessorySystemWindow::updateBtn1);
    // The equipment mark also follows the player's props, so both a change and a full reset of
    // them refresh it.
    listen(PropsInfoMgr::get(), PropsInfoMgr::noticeMessage::prop, &AccessorySystemWindow::updateBtn1);
    listen(PropsInfoMgr::get(), PropsInfoMgr::EVT_TYPE_RESET, &AccessorySystemWindow::updateBtn1);

    SupplyLineManager& supply = SupplyLineManager::get();
    for (const auto* event : {&SupplyLineManager::EVT_STARNUN_CHANGE, &SupplyLineManager::EVT_SUPPLY_LINE_FINISH,
                              &SupplyLineManager::EVT_RESET_ALL_POINT, &SupplyLineManager::EVT_TYPE_RESET})
        listen(supply, *event, &AccessorySystemWindow::updateBtn2);
    // The supply line mark is refreshed with the daily states as well as with the supply line's
    // own events.
    listen(DailyStates::get(), DailyStates::EVT_TYPE_UPDATE_DAILY_STATES, &AccessorySystemWindow::updateBtn2);
    // A silent login replaces the level too, which the marks read.
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &AccessorySystemWindow::updateBtn2);
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &AccessorySystemWindow::updateBtn1);

    // The listeners report only later changes, so the marks are set here for the state at opening.
    // This has to follow initTabs, which sets up the buttons that they mark.
    updateBtn2();
    updateBtn1();
}

void AccessorySystemWindow::updateBtn1() {
    switchButtonContainer()->updateButtonTag(kInfoTab,
                                             AccessorySystemManager::get().judgeIsHasAccessoryOrBlueInstall());
}

void AccessorySystemWindow::updateBtn2() {
    switchButtonContainer()->updateButtonTag(kSupplyLineTab, SupplyLineManager::get().judgeIsAttack());
}

void AccessorySystemWindow::showBlueprints() {
    // The view is set only once the warehouse page has been made. From then on its start tab has
    // no more effect, so the existing view is told directly.
    if (warhouseView_) {
        selectTab(kWarehouseTab);
        warhouseView_->showBlueprints();
        return;
    }
    // A new warehouse's inner strip picks its tab in its first frame, so it is told at its making.
    warehouseStartTab_ = WarhouseView::kBlueprintsTab;
    // Selecting the tab makes the page, and the factory reads the start tab then. The value must
    // therefore be set before this call and put back only after it, so that a warehouse made in
    // another way opens on its accessories.
    selectTab(kWarehouseTab);
    warehouseStartTab_ = WarhouseView::kAccessoriesTab;
}

}  // namespace morvask
