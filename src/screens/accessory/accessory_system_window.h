#pragma once

#include "screens/common/tabbed_window.h"

namespace morvask {

class WarhouseView;

/// The accessories of the four aircraft classes (tab 1), the supply line (tab 2) and the warehouse (tab 3). It always
/// opens on tab 1. Tabs 1 and 2 carry a mark while there is something to do on them.
class AccessorySystemWindow : public TabbedWindow {
public:
    static constexpr int kInfoTab = 1;
    static constexpr int kSupplyLineTab = 2;
    static constexpr int kWarehouseTab = 3;

    AccessorySystemWindow() : TabbedWindow{"AccessorySystemWindow"} {}

    /// The warehouse on its blueprint list, whether or not it was open before.
    void showBlueprints();

private:
    void init() override;
    void updateBtn1();
    void updateBtn2();

    Handle<WarhouseView> warhouseView_;
    int warehouseStartTab_ = 1;
};

}  // namespace morvask
