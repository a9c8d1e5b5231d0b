#pragma once

#include "ui/windows/route_table.h"

/// The army window. The squads it is opened to send are in army_dispatch_routes.h.
namespace morvask::routes {

/// The army window with the defence squad.
struct Army {
    static constexpr int kSquadTab = 1;
    static constexpr int kMarchesTab = 2;
    /// The aircraft that wait for repair.
    static constexpr int kRepairTab = 3;

    int tab = kSquadTab;
};

}  // namespace morvask::routes
