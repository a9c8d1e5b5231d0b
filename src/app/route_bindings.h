#pragma once

namespace morvask {

class RouteTable;

/// Says which window each route opens: the one place that knows every feature's screens.
void bindRoutes(RouteTable& table);

}  // namespace morvask
