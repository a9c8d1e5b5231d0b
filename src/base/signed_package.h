#pragma once

#include <optional>
#include <string>
#include <string_view>

/// An update package is a zip archive followed by an Ed25519 signature over the package's version and the archive's
/// digest, so that neither can be exchanged on the way.
namespace morvask {

std::string signPackage(std::string archive, std::string_view version, std::string_view privateKeyPem);

/// The archive inside a package that was signed for this version with the given key; otherwise nothing.
std::optional<std::string_view> verifiedArchive(std::string_view package, std::string_view version,
                                                std::string_view publicKeyPem);

}  // namespace morvask
