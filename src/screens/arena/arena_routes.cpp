#include "screens/arena/arena_routes.h"

#include "screens/arena/arena_window.h"
#include "screens/common/routes/arena_routes.h"
#include "ui/windows/window_manager.h"

namespace morvask {

void bindArenaRoutes(RouteTable& table) {
    // The level-up pop-up's way in takes the place of the window on top.
    table.bind<routes::Arena>([](const routes::Arena& route) {
        const auto window = make<ArenaWindow>(route.tab);
        route.replacesTop ? WindowManager::switchTo(window) : WindowManager::push(window);
    });
}

}  // namespace morvask
