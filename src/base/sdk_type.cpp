/*
 * Translates between store enumerators and their settings names, both ways, through one table.
 */
#include "base/sdk_type.h"

#include <algorithm>
#include <array>

namespace morvask {
namespace {

// Ordered by enumerator value less one, so tavrix, value 2, sits at index 1.
constexpr std::array<std::string_view, 6> kStoreNames{"360", "tavrix", "kestrand", "uc", "vivo", "huawei"};

}  // namespace

std::string_view storeName(SDKType store) {
    return kStoreNames.at(static_cast<std::size_t>(store) - 1);
}

std::optional<SDKType> storeNamed(std::string_view name) {
    const auto found = std::ranges::find(kStoreNames, name);
    if (found == kStoreNames.end()) return std::nullopt;
    return static_cast<SDKType>(found - kStoreNames.begin() + 1);
}

}  // namespace morvask
