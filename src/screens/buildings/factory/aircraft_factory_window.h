#pragma once

#include "screens/buildings/construction/abstract_building_window.h"

namespace morvask {

/// The window of a hangar or of the modify factory. Tab 1 is construction, 2 production, 3 the running orders.
class AircraftFactoryWindow : public AbstractBuildingWindow {
public:
    explicit AircraftFactoryWindow(BuildingSite site, int tab = 1)
        : AbstractBuildingWindow{"AircraftFactoryWindow", site}, startTab_{tab} {}

private:
    void init() override;
    void showLevel() override;

    int startTab_;
};

}  // namespace morvask
