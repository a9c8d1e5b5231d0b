#pragma once

namespace morvask {

class RouteTable;

/// Binds the way into the laboratory.
void bindStrengtheningRoutes(RouteTable& table);

}  // namespace morvask
