/*
 * Binds the home page's route to a handler that keeps its own copy of the factories for every
 * switch.
 */
#include "screens/home/home_routes.h"

#include "screens/common/routes/home_routes.h"
#include "screens/home/home_page_scene.h"
#include "ui/windows/scene_manager.h"

namespace morvask {

void bindHomeRoutes(RouteTable& table, HomeViewFactories views) {
    table.bind<routes::HomePage>([views] { SceneManager::get().switchTo<HomePageScene>(views); });
}

}  // namespace morvask
