#pragma once

namespace morvask {

class RouteTable;

/// Binds the list of chapters and the chapter window.
void bindCampaignRoutes(RouteTable& table);

}  // namespace morvask
