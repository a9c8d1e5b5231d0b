#include "screens/tasks/tasks_routes.h"

namespace morvask {

void bindTaskRoutes(RouteTable& /*table*/) {}

}  // namespace morvask
