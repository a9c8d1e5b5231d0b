#pragma once

namespace morvask {

class RouteTable;

/// Binds the ways into chat, mail, player cards, friends and the leaderboards.
void bindSocialRoutes(RouteTable& table);

}  // namespace morvask
