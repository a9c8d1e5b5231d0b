#pragma once

#include "ui/windows/route_table.h"

namespace morvask::routes {

/// The aircraft laboratory: tier strengthening and the transport lines.
struct Lab {
    bool replacesTop = false;
};

}  // namespace morvask::routes
