#pragma once

#include "ui/windows/route_table.h"

/// The diamond store.
namespace morvask::routes {

/// The diamond store, by way of VipManager.
struct Store {};
/// The store's views themselves. Only VipManager's entries lead here, once the goods are known.
struct StoreWindow {
    bool replacesTop = false;
};
struct ResetDoubleRecharge {};

}  // namespace morvask::routes
