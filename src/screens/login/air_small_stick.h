#pragma once

#include <array>
#include <string_view>

#include "base/random.h"
#include "base/time_utils.h"

namespace morvask::AirSmallStick {

/// The text keys of the loading tips.
inline constexpr std::array<std::string_view, 6> kTips{"uc937", "uc938", "uc939", "uc940", "uc941", "uc942"};

/// The text key of a loading tip, drawn anew every second.
inline std::string_view getDes() {
    Random generator{static_cast<std::uint32_t>(TimeUtils::getCurrentMillis() / 1000)};
    return kTips[static_cast<size_t>(generator.randomBetweenInt(0, kTips.size()))];
}

}  // namespace morvask::AirSmallStick
