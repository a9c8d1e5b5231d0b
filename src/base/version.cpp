/*
 * Splits both versions at their dots and compares the levels as numbers until two differ.
 */
#include "base/version.h"

#include <algorithm>
#include <charconv>
#include <cstdint>

#include "base/string_utils.h"

namespace morvask {
namespace {

std::int64_t numberAt(const std::vector<std::string>& levels, std::size_t index) {
    if (index >= levels.size()) return 0;
    const std::string level = trim(levels[index]);
    const char* end = level.data() + level.size();
    std::int64_t number = 0;
    // The whole level must be digits, so "1b" counts as 0; an overflowing number leaves `number`
    // at 0.
    return std::from_chars(level.data(), end, number).ptr == end ? number : 0;
}

}  // namespace

int compareVersion(std::string_view a, std::string_view b) {
    const auto left = StringUtils::split(a, ".");
    const auto right = StringUtils::split(b, ".");
    for (std::size_t i = 0; i < std::max(left.size(), right.size()); ++i) {
        // "1.2.3" against "1.3" differs at level 2 and gives -2.
        const int level = static_cast<int>(i) + 1;
        if (numberAt(left, i) > numberAt(right, i)) return level;
        if (numberAt(left, i) < numberAt(right, i)) return -level;
    }
    return 0;
}

}  // namespace morvask
