#include "screens/social/social_routes.h"

namespace morvask {

void bindSocialRoutes(RouteTable& /*table*/) {}

}  // namespace morvask
