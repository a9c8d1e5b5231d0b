#pragma once

#include <optional>
#include <string>

namespace morvask {

/// The account of one login.
struct LoginData {
    /// An e-mail address, the device identity for a guest, or the user name that a store SDK reports.
    std::string uid;
    /// Only an own account has one. A stored one may have lost it: see KeyChainUtils.
    std::optional<std::string> pwd;
    bool isTourist = false;
    int serverId = 0;

    bool operator==(const LoginData&) const = default;
};

}  // namespace morvask
