/*
 * Ties three route types to what they open. The warnings route carries no data and can end up
 * opening nothing, while the other two hand on the node or the report they carry.
 */
#include "screens/world/world_route_bindings.h"

#include "screens/common/routes/world_routes.h"
#include "screens/world/home_page_world_cell_info.h"
#include "screens/world/scout_main_window.h"
#include "screens/world/warn_pop_window.h"
#include "ui/windows/route_table.h"
#include "ui/windows/window_manager.h"

namespace morvask {

void bindWorldRoutes(RouteTable& table) {
    table.bind<routes::Warnings>(WarnPopWindow::show);
    table.bind<routes::WorldCellInfo>(
        [](const routes::WorldCellInfo& route) { HomePageWorldCellInfo::show(route.node); });
    table.bind<routes::Scouted>(
        [](const routes::Scouted& route) { WindowManager::open<ScoutMainWindow>(route.report); });
}

}  // namespace morvask
