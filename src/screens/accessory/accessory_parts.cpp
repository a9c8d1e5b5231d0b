/*
 * Turns a number into display text after UnitConversion has cut its decimals.
 */
#include "screens/accessory/accessory_parts.h"

#include <fmt/format.h>

namespace morvask::accessory {

std::string cutDecimal(double value) {
    return fmt::format("{}", UnitConversion::handleDecimal(value));
}

}  // namespace morvask::accessory
