/*
 * Binds the accessory system and blueprint draw routes to functions that open their windows.
 * Nothing is opened while binding; a window is made only when its bound function runs.
 */
#include "screens/accessory/accessory_routes.h"

#include "screens/accessory/accessory_system_window.h"
#include "screens/accessory/draw/accessory_draw_card_window.h"
#include "screens/common/routes/accessory_routes.h"
#include "ui/windows/route_table.h"
#include "ui/windows/window_manager.h"

namespace morvask {

void bindAccessoryRoutes(RouteTable& table) {
    // The openers check the commander's level where one is needed.
    table.bind<routes::AccessorySystem>([](const routes::AccessorySystem& route) {
        const auto window = make<AccessorySystemWindow>();
        // The route's replacesTop flag decides whether the window is switched to or pushed.
        route.replacesTop ? WindowManager::switchTo(window) : WindowManager::push(window);
    });
    table.bind<routes::AccessoryDraw>([] { WindowManager::open<AccessoryDrawCardWindow>(); });
}

}  // namespace morvask
