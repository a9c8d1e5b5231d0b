#pragma once

#include "protocol/buildings/buildings_info.h"
#include "screens/common/route_table.h"

/// The windows that other features open. A route holds what its window needs to know, as ids and plain values.
namespace morvask::routes {

/// The scene after a login.
struct HomePage {};

/// The diamond store, by way of VipManager.
struct Store {};
/// The store's views themselves. Only VipManager's entries lead here, once the goods are known.
struct StoreWindow {
    bool replacesTop = false;
};
struct ResetDoubleRecharge {};

/// The VIP levels and their privileges.
struct Vip {};

/// The battles of one chapter, counted from 1.
struct CampaignInfo {
    int chapter = 1;
};

/// The building at a location; while that is empty, the construction of a `sid` there. Tabs count from 1.
struct Building {
    int location = 0;
    BuildingKind sid = BuildingKind::None;
    int tab = 1;
    /// It takes the place of the top window.
    bool replacesTop = false;
};

/// The aircraft laboratory.
struct Lab {
    bool replacesTop = false;
};

struct AccessorySystem {
    bool replacesTop = false;
};

/// Tabs count from 1.
struct Arena {
    int tab = 1;
    bool replacesTop = false;
};

}  // namespace morvask::routes
