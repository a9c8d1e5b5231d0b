#pragma once

#include <vector>

#include "protocol/activities/dynamic_details.h"
#include "ui/windows/route_table.h"

/// The store, the VIP window and the bag.
namespace morvask::routes {

/// The diamond store, by way of VipManager.
struct Store {};
/// The store's views themselves. Only VipManager's entries lead here, once the goods are known.
struct StoreWindow {
    bool replacesTop = false;
};
struct ResetDoubleRecharge {};

/// The VIP levels and their privileges.
struct Vip {};

/// The bag, with the item shop and, while one is open, the time-limited shop.
struct Bag {
    static constexpr int kBagTab = 1;
    static constexpr int kShopTab = 2;
    /// The time-limited shop; it needs `hasTimeLimitedShop`.
    static constexpr int kSaleTab = 3;

    bool hasTimeLimitedShop = false;
    int tab = kBagTab;
    /// On `kSaleTab`, the time-limited shop's activity and the goods its opener has fetched. With no goods the window
    /// fetches them itself.
    int saleSid = 0;
    std::vector<protocol::TimeLimitGoods> saleGoods;
};

}  // namespace morvask::routes
