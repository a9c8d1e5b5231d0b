#pragma once

#include "ui/windows/route_table.h"

namespace morvask::routes {

/// The VIP levels and their privileges.
struct Vip {};

}  // namespace morvask::routes
