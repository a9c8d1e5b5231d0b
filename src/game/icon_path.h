#pragma once

#include <string>
#include <string_view>

namespace morvask {

/// The full path of an icon that a rule table names, for the models' records. Screens take it from
/// `IconManager::pathOf`, which gives the same path on the drawing side, out of the models' reach.
inline std::string iconPathOf(std::string_view icon) {
    return std::string{"res/images/icon/"}.append(icon);
}

}  // namespace morvask
