#pragma once

namespace morvask {

class RouteTable;

/// The routes to a building's window, the aircraft factory, the plant chooser and the warehouse.
void bindBuildingRoutes(RouteTable& table);

}  // namespace morvask
