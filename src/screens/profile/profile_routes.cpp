/*
 * Maps three routes to the windows they open; PlayerInfo alone hands a value on, its tab.
 */
#include "screens/profile/profile_routes.h"

#include "screens/common/routes/profile_routes.h"
#include "screens/profile/help/help_window.h"
#include "screens/profile/player_info/player_info_window.h"
#include "screens/profile/set/system_set_window.h"
#include "ui/windows/window_manager.h"

namespace morvask {

void bindProfileRoutes(RouteTable& table) {
    // The requested tab travels in the route object, so this handler takes an argument and the
    // other two do not.
    table.bind<routes::PlayerInfo>(
        [](const routes::PlayerInfo& route) { WindowManager::open<PlayerInfoWindow>(route.tab); });
    table.bind<routes::Settings>([] { WindowManager::open<SystemSetWindow>(); });
    table.bind<routes::Help>([] { WindowManager::open<HelpWindow>(); });
}

}  // namespace morvask
