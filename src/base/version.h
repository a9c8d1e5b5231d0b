#pragma once

#include <string_view>

namespace morvask {

/// Compares two dotted versions level by level; a level that is missing or no number counts as 0. The result is
/// positive when `a` is newer, negative when it is older, and its size is the first level (from 1) that differs.
int compareVersion(std::string_view a, std::string_view b);

}  // namespace morvask
