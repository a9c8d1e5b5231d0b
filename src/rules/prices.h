#pragma once

#include "rules/resources/resource.h"

namespace morvask {

struct CommonConfigs {
    /// The diamonds that a minute costs.
    double minute2Diamond;
    /// The diamonds that a resource's `ResPerDiamond` is worth.
    double molecular;

    static CommonConfigs fromJson(const Json& json);
};

/// One row.
extern template class Table<CommonConfigs>;

inline const Table<CommonConfigs> CommonConfigs_temp{"CommonConfigs_temp"};

/// What times and resources cost in diamonds. The client shows these prices and the server charges them.
namespace prices {

/// Rounds down, except that whatever costs something costs at least 1.
std::int64_t getRealCost(double cost);

/// What is missing of `costs`; 0 exactly when nothing is.
std::int64_t shortfall(const Resources& held, const ResourceCosts& costs);

/// Doing at once what takes `seconds` and `costs`; the first `freeSeconds` cost nothing.
std::int64_t atOnce(double seconds, const ResourceCosts& costs, Seconds freeSeconds = 0);

/// Finishing a construction or a research: each minute begun beyond the free time.
std::int64_t speedUp(double remainingSeconds, Seconds freeSeconds);

/// Finishing a production order, a march or a daily task: each whole minute, and at least 1.
std::int64_t hurry(double remainingSeconds);

}  // namespace prices

}  // namespace morvask
