#pragma once

#include <string>
#include <string_view>

namespace morvask {

/// The full path of an icon that a rule table names.
inline std::string iconPathOf(std::string_view icon) {
    return std::string{"res/images/icon/"}.append(icon);
}

}  // namespace morvask
