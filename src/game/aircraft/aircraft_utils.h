#pragma once

#include <string>

namespace morvask {

struct AircraftRow;

namespace AircraftUtils {

/// Markup that shows the aircraft's name in the colour of its quality; "?" without a row or for an unknown quality.
std::string getRichName(const AircraftRow* row);

}  // namespace AircraftUtils
}  // namespace morvask
