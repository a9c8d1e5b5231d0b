#pragma once

#include "ui/windows/route_table.h"

namespace morvask::routes {

/// The main and the daily tasks.
struct Tasks {
    static constexpr int kMainTab = 1;
    static constexpr int kDailyTab = 2;

    int tab = kMainTab;
};

}  // namespace morvask::routes
