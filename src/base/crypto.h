#pragma once

#include <cstddef>
#include <string>
#include <string_view>

/// Digests and signatures. Byte strings travel as `std::string`, keys as PEM text.
namespace morvask::crypto {

inline constexpr std::size_t kSignatureSize = 64;

/// The SHA-256 digest in lower-case hexadecimal.
std::string sha256Hex(std::string_view bytes);

/// `byteCount` unpredictable bytes in lower-case hexadecimal.
std::string randomHex(std::size_t byteCount);

struct SigningKeys {
    std::string privatePem;
    std::string publicPem;
};

/// A new Ed25519 key pair.
SigningKeys makeSigningKeys();

/// Throws when the key is no Ed25519 private key.
std::string sign(std::string_view message, std::string_view privatePem);

/// False also when the key is missing or no Ed25519 public key.
bool verify(std::string_view message, std::string_view signature, std::string_view publicPem);

}  // namespace morvask::crypto
