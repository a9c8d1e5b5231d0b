#pragma once

#include "ui/windows/route_table.h"

namespace morvask::routes {

/// The accessories of each aircraft class, the supply line and the warehouse.
struct AccessorySystem {
    bool replacesTop = false;
};

/// The blueprint draw.
struct AccessoryDraw {};

}  // namespace morvask::routes
