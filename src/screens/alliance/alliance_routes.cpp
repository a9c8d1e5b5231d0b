/*
 * Ties three routes to what they open: the alliance window, the window for players without one,
 * and the join offer.
 */
#include "screens/alliance/alliance_routes.h"

#include "screens/alliance/alliance_windows.h"
#include "screens/alliance/home/home_page_alliance_pop_window.h"
#include "screens/common/routes/alliance_routes.h"
#include "ui/windows/window_manager.h"

namespace morvask {

void bindAllianceRoutes(RouteTable& table) {
    table.bind<routes::Alliance>([] { WindowManager::open<AllianceWindow>(); });
    // Only this route carries a value, the tab the window opens with.
    table.bind<routes::AllianceHasNot>(
        [](const routes::AllianceHasNot& route) { WindowManager::open<AllianceHasNotWindow>(route.tab); });
    table.bind<routes::JoinAllianceOffer>([] { HomePageAlliancePopWindow::show(); });
}

}  // namespace morvask
