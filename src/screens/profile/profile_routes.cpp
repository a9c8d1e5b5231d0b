#include "screens/profile/profile_routes.h"

#include "screens/common/routes/profile_routes.h"
#include "screens/profile/help/help_window.h"
#include "ui/windows/window_manager.h"

namespace morvask {

void bindProfileRoutes(RouteTable& table) {
    table.bind<routes::Help>([] { WindowManager::open<HelpWindow>(); });
}

}  // namespace morvask
