#include "screens/buildings/warehouse/warehousestorage_window.h"

#include "screens/buildings/warehouse/war_house_build.h"
#include "screens/buildings/warehouse/warehousestorage_resource.h"
#include "screens/buildings/warehouse/warhouse_state.h"
#include "services/language.h"

namespace morvask {

void WarehousestorageWindow::init() {
    initTabs({{Language::get("uc26"), pageOf<WarehousestorageResource>()},
              {Language::get("uc118"), pageOf<WarhouseState>()},
              {Language::get("uc27"), pageOf<WarHouseBuild>()}},
             startTab_);
    setWindowTitle(Language::get("uc119"));
}

}  // namespace morvask
