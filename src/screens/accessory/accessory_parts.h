#pragma once

#include <array>
#include <string>

#include "base/unit_conversion.h"
#include "screens/accessory/accessory_texts.h"

/// What the accessory screens show alike.
namespace morvask::accessory {

/// The name of each aircraft class, from class 1.
inline constexpr std::array<const char*, 4> kClassNames{texts::accessory::kBanshee, texts::accessory::kPatrol,
                                                        texts::accessory::kThunder, texts::accessory::kFort};

/// A number cut, not rounded, to three decimals, without trailing zeros.
std::string cutDecimal(double value);
/// A bonus in hundredths of a percent, as a percentage cut the same way.
inline std::string percentOf(double value) {
    return cutDecimal(value / 100);
}

}  // namespace morvask::accessory
