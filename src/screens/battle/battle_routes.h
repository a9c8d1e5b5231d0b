#pragma once

namespace morvask {

class RouteTable;

/// Binds every route that starts a battle to its fight entry.
void bindBattleRoutes(RouteTable& table);

}  // namespace morvask
