/*
 * Fills the building window with three tabs: construction, production and the running orders. Both
 * kinds of building share the page classes, and here only the title of the second tab differs. A
 * taken order switches to the third.
 */
#include "screens/buildings/factory/aircraft_factory_window.h"

#include "screens/buildings/buildings_texts.h"
#include "screens/buildings/factory/aircraft_factory_is_produce.h"
#include "screens/buildings/factory/aircraft_factory_produce.h"
#include "screens/common/routes/aircraft_factory_routes.h"
#include "services/language.h"

namespace morvask {
namespace {

using Tabs = routes::AircraftFactory;

}  // namespace

void AircraftFactoryWindow::init() {
    const Callback<> showQueue{this, [this] { selectTab(Tabs::kOrdersTab); }};
    const bool refits = site().sid == BuildingKind::ModifyFactory;
    initTabs({constructTab(),
              {Language::get(refits ? texts::buildings::kRefit : texts::buildings::kProduce),
               pageOf<AircraftFactoryProduce>(site(), showQueue)},
              {Language::get(texts::buildings::kQueue), pageOf<AircraftFactoryIsProduce>(site()), false}},
             startTab_);
    showLevel();
}

void AircraftFactoryWindow::showLevel() {
    AbstractBuildingWindow::showLevel();
    // A hangar shows its tabs at any level; the other kind needs level 1, as an empty place counts
    // as level 0. The buttons must exist by now, hence the call after `initTabs`.
    const bool hasAllTabs = site().sid == BuildingKind::Hangar || site().info().level > 0;
    for (const int tab : {Tabs::kProductionTab, Tabs::kOrdersTab})
        switchButtonContainer()->getButton(tab)->setVisible(hasAllTabs);
}

}  // namespace morvask
