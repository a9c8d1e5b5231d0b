/*
 * Opening the laboratory by its route makes a new LabWindow each time, and replacesTop decides
 * whether that window is switched to or pushed.
 */
#include "screens/strengthening/strengthening_routes.h"

#include "screens/common/routes/strengthening_routes.h"
#include "screens/strengthening/lab_window.h"
#include "ui/windows/route_table.h"
#include "ui/windows/window_manager.h"

namespace morvask {

void bindStrengtheningRoutes(RouteTable& table) {
    table.bind<routes::Lab>([](const routes::Lab& route) {
        const auto window = make<LabWindow>();
        route.replacesTop ? WindowManager::switchTo(window) : WindowManager::push(window);
    });
}

}  // namespace morvask
