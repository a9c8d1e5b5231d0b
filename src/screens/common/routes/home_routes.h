#pragma once

#include "ui/windows/route_table.h"

/// What the home feature opens for the others.
namespace morvask::routes {

/// The scene after a login.
struct HomePage {};

}  // namespace morvask::routes
