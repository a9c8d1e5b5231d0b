#pragma once

#include "screens/common/player_info_pages.h"

namespace morvask {

class RouteTable;

/// Binds the ways into chat, mail, player cards, friends and the leaderboards.
void bindSocialRoutes(RouteTable& table);

/// The commander's social tab: the friends and the black list.
player_info_pages::PageMaker socialPageMaker();

}  // namespace morvask
