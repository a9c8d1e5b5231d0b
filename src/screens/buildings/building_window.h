#pragma once

#include "screens/buildings/construction/abstract_building_window.h"

namespace morvask {

/// The window of every building that makes no aircraft. The command centre's second tab explains it, the research
/// centre's is the research list.
class BuildingWindow : public AbstractBuildingWindow {
public:
    explicit BuildingWindow(BuildingSite site, int tab = 1)
        : AbstractBuildingWindow{"BuildingWindow", site}, startTab_{tab} {}

private:
    void init() override;

    int startTab_;
};

}  // namespace morvask
