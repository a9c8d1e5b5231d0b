#pragma once

#include <filesystem>
#include <string>

#include "base/crypto.h"

namespace morvask::devserver {

/// What proves the server to its clients. The public halves, "trust_root.pem" and "update_key.pem" in the data
/// folder, go into the deployment settings; the private ones are readable by their owner only.
struct Identity {
    std::string certificatePem;
    std::string certificateKeyPem;
    crypto::SigningKeys updateKeys;

    /// Reads it from `folder`, making it at first start.
    static Identity in(const std::filesystem::path& folder);
};

}  // namespace morvask::devserver
