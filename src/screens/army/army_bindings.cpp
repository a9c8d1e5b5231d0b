/*
 * Ties each army route to the army window by packing the route's fields into an ArmyPurpose and
 * opening the window with it.
 */
#include "screens/army/army_bindings.h"

#include "screens/army/army_window.h"
#include "screens/common/army_routes.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

void openFor(const ArmyPurpose& purpose, int tab = ArmyWindow::kSquadTab) {
    WindowManager::open<ArmyWindow>(purpose, tab);
}

}  // namespace

void bindArmyRoutes(RouteTable& table) {
    using enum ArmyTag;
    using namespace routes;
    // The one route that names a tab; the others land on the squad tab by default.
    table.bind<Army>([](const Army& route) { openFor({Defence}, route.tab); });
    table.bind<ArmyForBattle>([](const ArmyForBattle& route) { openFor({Battle, route.battleSid}); });
    // Named fields skip the id, which keeps its 0.
    table.bind<ArmyForMarch>([](const ArmyForMarch& route) { openFor({.tag = March, .target = route.target}); });
    table.bind<ArmyForTransportLine>([](const ArmyForTransportLine& route) { openFor({TransportLine, route.id}); });
    table.bind<ArmyForSupplyLine>([](const ArmyForSupplyLine& route) { openFor({SupplyLine, route.sid}); });
}

}  // namespace morvask
