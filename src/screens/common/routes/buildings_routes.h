#pragma once

#include "protocol/buildings/buildings_info.h"
#include "ui/windows/route_table.h"

/// The windows of the base's buildings and of the outside area's plots. Tabs count from 1. The hangars and the
/// warehouse have theirs beside it.
namespace morvask::routes {

/// The building at a location; while that is empty, the construction of a `sid` there.
struct Building {
    /// The first tab of a building's window is its construction, the second its work: research, production...
    static constexpr int kWorkTab = 2;

    int location = 0;
    BuildingKind sid = BuildingKind::None;
    int tab = 1;
    /// It takes the place of the top window.
    bool replacesTop = false;
};

/// The plants that may be built on an empty plot.
struct ResourceChooser {
    int location = 0;
};

}  // namespace morvask::routes
