/*
 * Ties the store, VIP and bag routes to the code that opens their windows, so that a caller needs
 * the route type and not the window class. Binding stores lambdas, and a window is made only when
 * its route is opened.
 */
#include "screens/store/store_routes.h"

#include "game/player/vip_manager.h"
#include "screens/common/routes/bag_routes.h"
#include "screens/common/routes/store_routes.h"
#include "screens/common/routes/vip_routes.h"
#include "screens/store/iap_window.h"
#include "screens/store/prop_window.h"
#include "screens/store/vip_window.h"
#include "ui/text/xml_label.h"
#include "ui/windows/window_manager.h"

namespace morvask {

void bindStoreRoutes(RouteTable& table) {
    table.bind<routes::Store>([] { VipManager::enterIapWindow(); });
    // The VIP window's way to the store puts the store in its place, as the store's way back does.
    table.bind<routes::StoreWindow>([](const routes::StoreWindow& route) {
        const auto window = make<IAPWindow>();
        route.replacesTop ? WindowManager::switchTo(window) : WindowManager::push(window);
    });
    table.bind<routes::Vip>([] { WindowManager::open<VIPWindow>(); });
    table.bind<routes::ResetDoubleRecharge>([] { ResetDoubleRechargePopWindow::show(); });
    table.bind<routes::Bag>([](const routes::Bag& route) {
        // Passed on by position, so the order has to match what PropWindow's constructor takes:
        // tab, shop flag, sale sid, sale goods.
        WindowManager::open<PropWindow>(route.tab, route.hasTimeLimitedShop, route.saleSid, route.saleGoods);
    });
}

void prepareStoreWindow() {
    prepareTextsOffScene(*make<IAPWindow>());
}

}  // namespace morvask
