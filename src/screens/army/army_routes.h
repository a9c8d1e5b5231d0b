#pragma once

namespace morvask {

class RouteTable;

/// Binds every route that opens the army window.
void bindArmyRoutes(RouteTable& table);

}  // namespace morvask
