#pragma once

#include "screens/common/home_views.h"

namespace morvask {

class RouteTable;

/// Binds the home page, which shows the parts that `views` makes.
void bindHomeRoutes(RouteTable& table, HomeViewFactories views);

}  // namespace morvask
