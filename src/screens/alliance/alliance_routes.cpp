#include "screens/alliance/alliance_routes.h"

namespace morvask {

void bindAllianceRoutes(RouteTable& /*table*/) {}

}  // namespace morvask
