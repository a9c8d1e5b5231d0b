#pragma once

namespace morvask {

class RouteTable;

/// Binds the ways into the arena and its fight records.
void bindArenaRoutes(RouteTable& table);

}  // namespace morvask
