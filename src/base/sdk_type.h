#pragma once

#include <optional>
#include <string_view>

namespace morvask {

/// The store SDK that a build logs in and pays with.
enum class SDKType {
    PLATFORM_360 = 1,
    PLATFORM_TAVRIX = 2,      ///< the overseas publisher
    PLATFORM_KESTRAND_1 = 3,  ///< the aggregator that fronts many Android stores
    PLATFORM_UC = 4,
    PLATFORM_VIVO = 5,
    PLATFORM_HUA_WEI = 6,
};

/// The name of a store in the deployment settings: 360, tavrix, kestrand, uc, vivo or huawei.
std::string_view storeName(SDKType store);
std::optional<SDKType> storeNamed(std::string_view name);

}  // namespace morvask
