/*
 * Converts time and missing resources into diamond prices. Each public price adds up fractional
 * diamonds first and rounds once at the end through getRealCost, so small parts of several
 * resources are not each rounded.
 */
#include "rules/prices.h"

#include <algorithm>
#include <cmath>

#include "base/calendar.h"

namespace morvask {

CommonConfigs CommonConfigs::fromJson(const Json& json) {
    return {json.get<double>("minute2Diamond"), json.get<double>("molecular")};
}

namespace prices {
namespace {

double valueOfMinutes(double minutes) {
    return minutes * CommonConfigs_temp.at(1).minute2Diamond;
}

double valueOf(ResourceId resource, double amount) {
    // With `molecular` 1 and `ResPerDiamond` 500, an amount of 250 is worth 0.5 diamonds.
    return amount * CommonConfigs_temp.at(1).molecular / Resource_temp.at(resource).ResPerDiamond;
}

}  // namespace

std::int64_t getRealCost(double cost) {
    // 0.3 becomes 1, 2.9 becomes 2, and 0 stays 0.
    return cost > 0 && cost < 1 ? 1 : static_cast<std::int64_t>(std::floor(cost));
}

std::int64_t shortfall(const Resources& held, const ResourceCosts& costs) {
    double price = 0;
    // The floor at 0 keeps a surplus of one resource from paying for another.
    for (const auto& [id, amount] : costs) price += valueOf(id, std::max(0.0, static_cast<double>(amount) - held[id]));
    return getRealCost(price);
}

std::int64_t atOnce(double seconds, const ResourceCosts& costs, Seconds freeSeconds) {
    // Minutes count in fractions here: 90 seconds are 1.5 minutes.
    double price = valueOfMinutes(std::max(0.0, seconds - static_cast<double>(freeSeconds)) / kSecondsPerMinute);
    for (const auto& [id, amount] : costs) price += valueOf(id, static_cast<double>(amount));
    return getRealCost(price);
}

std::int64_t speedUp(double remainingSeconds, Seconds freeSeconds) {
    // 301 seconds with 240 free leave 61, which are charged as 2 minutes.
    return getRealCost(valueOfMinutes(
        std::ceil(std::max(0.0, remainingSeconds - static_cast<double>(freeSeconds)) / kSecondsPerMinute)));
}

std::int64_t hurry(double remainingSeconds) {
    // 150 seconds are charged as 2 minutes; 30 seconds make 0 minutes and still cost 1.
    return std::max<std::int64_t>(1, getRealCost(valueOfMinutes(std::floor(remainingSeconds / kSecondsPerMinute))));
}

}  // namespace prices

template class Table<CommonConfigs>;

}  // namespace morvask
