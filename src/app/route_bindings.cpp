/*
 * Connects the route table to the screens. bindRoutes() hands the same table to one binding
 * function per feature, and the home feature also receives a set of factories for views that live
 * in other folders. homeViews() only stores the factories; it makes no view itself.
 */
#include "app/route_bindings.h"

#include "screens/accessory/accessory_routes.h"
#include "screens/activities/activities_routes.h"
#include "screens/alliance/alliance_routes.h"
#include "screens/arena/arena_routes.h"
#include "screens/army/army_routes.h"
#include "screens/base/home_page_base.h"
#include "screens/base/outside/home_page_out_side.h"
#include "screens/battle/battle_routes.h"
#include "screens/buildings/buildings_routes.h"
#include "screens/campaign/campaign_routes.h"
#include "screens/common/home_views.h"
#include "screens/home/home_routes.h"
#include "screens/profile/profile_routes.h"
#include "screens/social/social_routes.h"
#include "screens/store/store_routes.h"
#include "screens/strengthening/strengthening_routes.h"
#include "screens/tasks/tasks_routes.h"
#include "screens/world/world_map_top_bar.h"
#include "screens/world/world_map_view.h"
#include "screens/world/world_route_bindings.h"
#include "ui/windows/route_table.h"

namespace morvask {
namespace {

// Each lambda makes a new view per call and captures nothing, so the struct can be kept beyond
// this function.
HomeViewFactories homeViews() {
    HomeViewFactories views;
    views.base = [] { return make<HomePageBase>(); };
    views.outSide = [] { return make<HomePageOutSide>(); };
    views.world = [] { return make<WorldMapView>(); };
    views.worldBar = [] { return make<WorldMapTopBar>(); };
    // The home page's diamond button leads there.
    views.prepareWindows = prepareStoreWindow;
    return views;
}

}  // namespace

void bindRoutes(RouteTable& table) {
    bindAccessoryRoutes(table);
    bindActivityRoutes(table);
    bindAllianceRoutes(table);
    bindArenaRoutes(table);
    bindArmyRoutes(table);
    bindBattleRoutes(table);
    bindBuildingRoutes(table);
    bindCampaignRoutes(table);
    // homeViews() is passed in here, so the home screens' code can build these views without
    // including their headers.
    bindHomeRoutes(table, homeViews());
    bindProfileRoutes(table);
    bindSocialRoutes(table);
    bindStoreRoutes(table);
    bindStrengtheningRoutes(table);
    bindTaskRoutes(table);
    bindWorldRoutes(table);
}

}  // namespace morvask
