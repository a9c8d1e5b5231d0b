#pragma once

#include "ui/windows/route_table.h"

namespace morvask::routes {

/// The hub of the activities and announcements.
struct Activities {};

/// The wishing well's lottery.
struct LuckyLottery {};

}  // namespace morvask::routes
