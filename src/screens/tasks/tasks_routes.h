#pragma once

namespace morvask {

class RouteTable;

/// Binds the way into the task window.
void bindTaskRoutes(RouteTable& table);

}  // namespace morvask
