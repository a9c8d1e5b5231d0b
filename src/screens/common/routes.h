#pragma once

#include "screens/common/route_table.h"

/// The windows that other features open. A route holds what its window needs to know, as ids and plain values.
namespace morvask::routes {

/// The scene after a login.
struct HomePage {};

/// The diamond store.
struct Store {};

}  // namespace morvask::routes
