/*
 * Appends a signature to an archive and, for the receiver, splits it off and checks it against a
 * message rebuilt from the archive and the expected version.
 */
#include "base/signed_package.h"

#include <fmt/format.h>

#include "base/crypto.h"

namespace morvask {
namespace {

std::string signedMessage(std::string_view archive, std::string_view version) {
    return fmt::format("morvask update\n{}\n{}", crypto::sha256Hex(archive), version);
}

}  // namespace

std::string signPackage(std::string archive, std::string_view version, std::string_view privateKeyPem) {
    archive += crypto::sign(signedMessage(archive, version), privateKeyPem);
    return archive;
}

std::optional<std::string_view> verifiedArchive(std::string_view package, std::string_view version,
                                                std::string_view publicKeyPem) {
    // Also turns away a package with no archive bytes, and keeps the subtraction below from
    // wrapping.
    if (package.size() <= crypto::kSignatureSize) return std::nullopt;
    const auto archive = package.substr(0, package.size() - crypto::kSignatureSize);
    const auto signature = package.substr(archive.size());
    if (!crypto::verify(signedMessage(archive, version), signature, publicKeyPem)) return std::nullopt;
    // A view into `package`, valid only as long as those bytes are.
    return archive;
}

}  // namespace morvask
