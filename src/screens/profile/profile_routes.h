#pragma once

namespace morvask {

class RouteTable;

/// Binds the commander's own windows that are built so far: the help.
void bindProfileRoutes(RouteTable& table);

}  // namespace morvask
