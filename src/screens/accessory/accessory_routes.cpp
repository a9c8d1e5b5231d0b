#include "screens/accessory/accessory_routes.h"

namespace morvask {

void bindAccessoryRoutes(RouteTable& /*table*/) {}

}  // namespace morvask
