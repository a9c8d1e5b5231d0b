#pragma once

#include "screens/common/routes.h"

/// What the buildings of the base and the plots of the outside area open, beside `Building`, `Lab` and `Arena`.
/// Tabs count from 1.
namespace morvask::routes {

/// A hangar or the modify factory, built or not.
struct AircraftFactory {
    static constexpr int kConstructionTab = 1;
    static constexpr int kProductionTab = 2;
    /// The running orders.
    static constexpr int kOrdersTab = 3;

    int location = 0;
    int tab = kConstructionTab;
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
