#pragma once

namespace morvask {

class RouteTable;

/// Binds the ways into the alliance windows and the join-alliance offer.
void bindAllianceRoutes(RouteTable& table);

}  // namespace morvask
