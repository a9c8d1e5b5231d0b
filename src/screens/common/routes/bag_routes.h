#pragma once

#include <vector>

#include "protocol/activities/dynamic_details.h"
#include "ui/windows/route_table.h"

namespace morvask::routes {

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
