#pragma once

#include <optional>
#include <string>

#include "base/json.h"

namespace morvask {

/// The file that a resource path ("res/...") stands for. One that no search path holds is logged as "ResErr".
std::optional<std::string> findResource(const std::string& path);

/// Throws when the resource is missing or malformed.
Json readJsonResource(const std::string& path);

/// The resource path of `name` in the folder that holds `path`.
std::string siblingResource(const std::string& path, const std::string& name);

}  // namespace morvask
