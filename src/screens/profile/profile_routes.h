#pragma once

namespace morvask {

class RouteTable;

/// Binds the commander's window, the settings and the help.
void bindProfileRoutes(RouteTable& table);

}  // namespace morvask
