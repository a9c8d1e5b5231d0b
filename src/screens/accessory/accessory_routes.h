#pragma once

namespace morvask {

class RouteTable;

/// Binds the ways into the accessory system and the blueprint draw.
void bindAccessoryRoutes(RouteTable& table);

}  // namespace morvask
