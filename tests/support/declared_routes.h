#pragma once

#include <set>
#include <string>

namespace morvask::test {

/// The names of the routes that the headers of src/screens/common/routes declare: every top-level struct there.
std::set<std::string> routesInHeaders();

}  // namespace morvask::test
