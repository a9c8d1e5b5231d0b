/*
 * Ties two route types to the windows they open; each binding is a function without captures, so a
 * window is made when the function runs, not while binding.
 */
#include "screens/activities/activities_routes.h"

#include "screens/activities/hub/activity_main_window.h"
#include "screens/activities/lottery/lucky_lottery_window.h"
#include "screens/common/routes/activities_routes.h"
#include "ui/windows/route_table.h"
#include "ui/windows/window_manager.h"

namespace morvask {

void bindActivityRoutes(RouteTable& table) {
    table.bind<routes::Activities>([] { WindowManager::open<ActivityMainWindow>(); });
    table.bind<routes::LuckyLottery>([] { WindowManager::open<LuckyLotteryWindow>(); });
}

}  // namespace morvask
