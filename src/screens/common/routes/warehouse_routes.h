#pragma once

#include "ui/windows/route_table.h"

namespace morvask::routes {

/// The resources, buffs and building queues of the base. Tabs count from 1.
struct Warehouse {
    static constexpr int kResourcesTab = 1;
    static constexpr int kBuffsTab = 2;
    /// The buildings and their queues.
    static constexpr int kBuildingsTab = 3;

    int tab = kResourcesTab;
};

}  // namespace morvask::routes
