/*
 * Ties two routes to their windows, so that a caller needs only the route; the second route's
 * chapter sid is turned into its table row here.
 */
#include "screens/campaign/campaign_routes.h"

#include "screens/campaign/all_campaign_window.h"
#include "screens/campaign/campaign_info_window.h"
#include "screens/common/routes/campaign_routes.h"

namespace morvask {

void bindCampaignRoutes(RouteTable& table) {
    table.bind<routes::Campaign>([] { WindowManager::open<AllCampaignWindow>(); });
    table.bind<routes::CampaignInfo>([](const routes::CampaignInfo& route) {
        WindowManager::open<CampaignInfoWindow>(Campaign_temp.at(route.chapter));
    });
}

}  // namespace morvask
