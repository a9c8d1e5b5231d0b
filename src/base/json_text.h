#pragma once

#include <string>
#include <string_view>

#include "base/json.h"

namespace morvask {

/// A member that a peer may send as a text or as a number, as a text; empty when it is missing or anything else.
inline std::string textOf(const Json& object, std::string_view key) {
    const Json* member = object.find(key);
    if (member && member->isString()) return member->as<std::string>();
    return member && member->isNumber() ? member->dump() : std::string{};
}

}  // namespace morvask
