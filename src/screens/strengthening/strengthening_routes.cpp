#include "screens/strengthening/strengthening_routes.h"

namespace morvask {

void bindStrengtheningRoutes(RouteTable& /*table*/) {}

}  // namespace morvask
