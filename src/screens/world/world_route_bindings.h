#pragma once

namespace morvask {

class RouteTable;

/// Binds the world's pop-ups and windows that other features open.
void bindWorldRoutes(RouteTable& table);

}  // namespace morvask
