#pragma once

#include "ui/windows/route_table.h"

namespace morvask::routes {

/// A hangar or the modify factory, built or not.
struct AircraftFactory {
    static constexpr int kConstructionTab = 1;
    static constexpr int kProductionTab = 2;
    /// The running orders.
    static constexpr int kOrdersTab = 3;

    int location = 0;
    int tab = kConstructionTab;
};

}  // namespace morvask::routes
