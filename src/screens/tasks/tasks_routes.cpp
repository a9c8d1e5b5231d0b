/*
 * Connects the task route to its window, passing on the tab that the route names as the one to
 * open.
 */
#include "screens/tasks/tasks_routes.h"

#include "screens/common/routes/tasks_routes.h"
#include "screens/tasks/task_window.h"
#include "ui/windows/window_manager.h"

namespace morvask {

void bindTaskRoutes(RouteTable& table) {
    table.bind<routes::Tasks>([](const routes::Tasks& route) { WindowManager::open<TaskWindow>(route.tab); });
}

}  // namespace morvask
