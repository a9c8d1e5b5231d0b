#include "screens/store/store_routes.h"

#include "game/player/vip_manager.h"
#include "screens/common/routes/store_routes.h"

namespace morvask {

void bindStoreRoutes(RouteTable& table) {
    table.bind<routes::Store>([] { VipManager::enterIapWindow(); });
}

}  // namespace morvask
