/*
 * Connects route values to the windows they open, so that callers need to know the route type but
 * not the window class. Routes to a particular building carry a location, which `siteAt` turns
 * into a site with its kind before the window is made.
 */
#include "screens/buildings/buildings_routes.h"

#include "rules/buildings/locations.h"
#include "screens/buildings/building_window.h"
#include "screens/buildings/factory/aircraft_factory_window.h"
#include "screens/buildings/plants/resource_window.h"
#include "screens/buildings/warehouse/warehousestorage_window.h"
#include "screens/common/routes/aircraft_factory_routes.h"
#include "screens/common/routes/buildings_routes.h"
#include "screens/common/routes/warehouse_routes.h"
#include "ui/windows/route_table.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

/// A place of the base has its kind, and a plot that of the plant on it.
BuildingSite siteAt(int location) {
    // Fixed places are tried first because their kind is known without a building record; only
    // other locations consult the player's building data.
    if (const BasePlace* place = findBasePlace(location)) return {location, place->sid};
    return {location, BuildingsInfoMgr::get().getBuildingInfos().at(location).sid};
}

}  // namespace

void bindBuildingRoutes(RouteTable& table) {
    table.bind<routes::Building>([](const routes::Building& route) {
        const auto window = make<BuildingWindow>(siteAt(route.location), route.tab);
        // With `replacesTop` the new window takes the place of the current top one; otherwise it
        // is pushed above it.
        route.replacesTop ? WindowManager::switchTo(window) : WindowManager::push(window);
    });
    table.bind<routes::AircraftFactory>([](const routes::AircraftFactory& route) {
        WindowManager::open<AircraftFactoryWindow>(siteAt(route.location), route.tab);
    });
    // The chooser gets the bare location: no kind is looked up, so the plot needs no building
    // record.
    table.bind<routes::ResourceChooser>(
        [](const routes::ResourceChooser& route) { WindowManager::open<ResourceWindow>(route.location); });
    table.bind<routes::Warehouse>(
        [](const routes::Warehouse& route) { WindowManager::open<WarehousestorageWindow>(route.tab); });
}

}  // namespace morvask
