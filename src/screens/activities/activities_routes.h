#pragma once

namespace morvask {

class RouteTable;

/// Binds the ways into the activities: the hub of the left bar and the wishing well's lottery.
void bindActivityRoutes(RouteTable& table);

}  // namespace morvask
