/*
 * Sets up the base overview as a window with three tabs, for resources, boosts and buildings. Each
 * tab pairs its caption with a page type through pageOf, and startTab_ is handed to initTabs along
 * with them.
 */
#include "screens/buildings/warehouse/warehousestorage_window.h"

#include "screens/buildings/buildings_texts.h"
#include "screens/buildings/warehouse/war_house_build.h"
#include "screens/buildings/warehouse/warehousestorage_resource.h"
#include "screens/buildings/warehouse/warhouse_state.h"
#include "services/language.h"

namespace morvask {

void WarehousestorageWindow::init() {
    initTabs({{Language::get(texts::buildings::kResources), pageOf<WarehousestorageResource>()},
              {Language::get(texts::buildings::kBoosts), pageOf<WarhouseState>()},
              {Language::get(texts::buildings::kBuildings), pageOf<WarHouseBuild>()}},
             startTab_);
    setWindowTitle(Language::get(texts::buildings::kBaseOverview));
}

}  // namespace morvask
