#include "screens/arena/arena_routes.h"

namespace morvask {

void bindArenaRoutes(RouteTable& /*table*/) {}

}  // namespace morvask
