#pragma once

#include "screens/common/routes.h"

/// What the buildings of the base and the plots of the outside area open, beside `Building`, `Lab` and `Arena`.
/// Tabs count from 1.
namespace morvask::routes {

/// A hangar or the modify factory, built or not. Tab 1 is construction, 2 production, 3 the running orders.
struct AircraftFactory {
    int location = 0;
    int tab = 1;
};

/// The plants that may be built on an empty plot.
struct ResourceChooser {
    int location = 0;
};

/// The player's alliance, whose information the opener has fetched.
struct Alliance {};
/// The alliances to join, whose first page the opener has fetched.
struct AllianceHasNot {};

struct LuckyLottery {};

}  // namespace morvask::routes
