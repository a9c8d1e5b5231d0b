/*
 * Turns each army route into an ArmyPurpose and shows the army window for it, either opened by the
 * window manager or, for a march, built here first.
 */
#include "screens/army/army_routes.h"

#include "screens/army/army_window.h"
#include "screens/common/routes/army_dispatch_routes.h"
#include "screens/common/routes/army_routes.h"
#include "ui/windows/window_manager.h"

namespace morvask {
namespace {

void openFor(const ArmyPurpose& purpose, int tab = routes::Army::kSquadTab) {
    WindowManager::open<ArmyWindow>(purpose, tab);
}

// The window is made by hand because the route decides whether it takes the top window's place or
// goes above it.
void openForMarch(const routes::ArmyForMarch& route) {
    const auto window = make<ArmyWindow>(ArmyPurpose{.tag = ArmyTag::March, .target = route.target});
    route.replacesTop ? WindowManager::switchTo(window) : WindowManager::push(window);
}

}  // namespace

void bindArmyRoutes(RouteTable& table) {
    using enum ArmyTag;
    using namespace routes;
    table.bind<Army>([](const Army& route) { openFor({Defence}, route.tab); });
    table.bind<ArmyForBattle>([](const ArmyForBattle& route) { openFor({Battle, route.battleSid}); });
    // Bound by pointer, since this route needs more than openFor offers.
    table.bind<ArmyForMarch>(&openForMarch);
    table.bind<ArmyForTransportLine>([](const ArmyForTransportLine& route) { openFor({TransportLine, route.id}); });
    table.bind<ArmyForSupplyLine>([](const ArmyForSupplyLine& route) { openFor({SupplyLine, route.sid}); });
}

}  // namespace morvask
