/*
 * Hashes passwords with OpenSSL's scrypt under a random salt, and checks one by hashing it again
 * with the stored salt.
 */
#include "devserver/login/account.h"

#include <openssl/crypto.h>
#include <openssl/evp.h>

#include "base/crypto.h"

namespace morvask::devserver {
namespace {

constexpr std::size_t kSaltBytes = 16;
constexpr std::size_t kHashBytes = 32;
// The record keeps no parameters, so changing these stops stored passwords from matching. Memory
// use is 128 × 16384 × 8 bytes, or 16 MiB.
constexpr int kScryptCost = 16384;
constexpr int kScryptBlockSize = 8;

std::string scrypt(const std::string& password, const std::string& salt) {
    std::string hash(kHashBytes, '\0');
    if (!EVP_PBE_scrypt(password.data(), password.size(), reinterpret_cast<const unsigned char*>(salt.data()),
                        salt.size(), kScryptCost, kScryptBlockSize, 1, 0, reinterpret_cast<unsigned char*>(hash.data()),
                        hash.size())) {
        throw std::runtime_error{"cannot hash a password"};
    }
    return hash;
}

}  // namespace

PasswordHash PasswordHash::of(const std::string& password) {
    const std::string salt = crypto::randomHex(kSaltBytes);
    return {salt, scrypt(password, salt)};
}

bool PasswordHash::matches(const std::string& password) const {
    // The size test comes first: it turns away an unset password and ensures that 32 bytes are
    // there to compare. CRYPTO_memcmp takes equally long wherever the bytes differ.
    return hash.size() == kHashBytes && CRYPTO_memcmp(scrypt(password, salt).data(), hash.data(), kHashBytes) == 0;
}

}  // namespace morvask::devserver
