/*
 * Holds what the notification back ends share: category names for the log and one way to measure
 * delays.
 */
#include "services/local_noti.h"

#include <cmath>

namespace morvask {

std::string_view categoryText(NotiCategory category) {
    switch (category) {
        case NotiCategory::CATEGORY_BUILD: return "category_build";
        case NotiCategory::PVE_POINT_TIP: return "pve_point_tip";
        case NotiCategory::PROTECT_COVER: return "protect_cover";
    }
    return {};
}

double LocalNoti::secondsBetween(double nowSec, double endSec) {
    // Rounding removes floating-point noise: 5.0000002 becomes 5, which a later ceil would
    // otherwise turn into 6.
    return std::round((endSec - nowSec) * 1000) / 1000;
}

}  // namespace morvask
