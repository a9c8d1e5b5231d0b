#pragma once

#include "ui/windows/route_table.h"

/// The ways into the campaign.
namespace morvask::routes {

/// The list of chapters.
struct Campaign {};

/// The battles of one chapter, counted from 1.
struct CampaignInfo {
    int chapter = 1;
};

}  // namespace morvask::routes
