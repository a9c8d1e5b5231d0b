#include "screens/store/store_routes.h"

#include "game/player/vip_manager.h"
#include "screens/common/routes/store_routes.h"
#include "screens/store/vip_window.h"
#include "ui/windows/window_manager.h"

namespace morvask {

void bindStoreRoutes(RouteTable& table) {
    table.bind<routes::Store>([] { VipManager::enterIapWindow(); });
    table.bind<routes::Vip>([] { WindowManager::open<VIPWindow>(); });
}

}  // namespace morvask
