#pragma once

#include "screens/common/route_table.h"

/// What the buildings of the base and the plots of the outside area open. Tabs count from 1.
namespace morvask::routes {

/// Any building with levels but the hangars and the modify factory. It need not have been built: the location then
/// says which kind it is. Tab 1 is construction and upgrade, tab 2 the explanation or the research list.
struct Building {
    int location = 0;
    int tab = 1;
};

/// A hangar or the modify factory, built or not. Tab 1 is construction, 2 production, 3 the running orders.
struct AircraftFactory {
    int location = 0;
    int tab = 1;
};

/// The plants that may be built on an empty plot.
struct ResourceChooser {
    int location = 0;
};

/// Tab 1 shows the arena information, which the opener has fetched; tab 2, the squad, needs none.
struct Arena {
    int tab = 1;
};

/// The player's alliance, whose information the opener has fetched.
struct Alliance {};
/// The alliances to join, whose first page the opener has fetched.
struct AllianceHasNot {};

struct LuckyLottery {};
struct Laboratory {};

}  // namespace morvask::routes
