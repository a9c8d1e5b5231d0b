#pragma once

#include "screens/common/tabbed_window.h"

namespace morvask {

/// The overview of the base. Tab 1 shows the resources, 2 the boosts and the city's look, 3 the buildings.
class WarehousestorageWindow : public TabbedWindow {
public:
    explicit WarehousestorageWindow(int tab = 1) : TabbedWindow{"WarehousestorageWindow"}, startTab_{tab} {}

private:
    void init() override;

    int startTab_;
};

}  // namespace morvask
