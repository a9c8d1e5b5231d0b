#include "app/route_bindings.h"

#include "screens/common/route_table.h"
#include "screens/common/routes.h"
#include "ui/windows/scene_manager.h"

namespace morvask {

void bindRoutes(RouteTable& table) {
    table.bind<routes::HomePage>([] { SceneManager::get().switchTo<Scene>(); });
}

}  // namespace morvask
