#pragma once

#include <cstdint>
#include <string>

namespace morvask {

/// When a mail or a report came, worded by `key` from the month, day, hour and minute in the device's calendar, each
/// of two digits.
std::string mailDate(const char* key, std::int64_t time);

}  // namespace morvask
