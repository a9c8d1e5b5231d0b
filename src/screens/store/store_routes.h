#pragma once

namespace morvask {

class RouteTable;

/// Binds the way into the diamond store.
void bindStoreRoutes(RouteTable& table);

}  // namespace morvask
