#pragma once

namespace morvask {

class RouteTable;

/// Binds the ways into the store, the VIP window and the bag.
void bindStoreRoutes(RouteTable& table);

}  // namespace morvask
