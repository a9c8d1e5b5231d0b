/*
 * Wraps OpenSSL for hashing, random text and Ed25519 signatures. Keys cross the interface as PEM
 * text and are parsed again by readKey() on each sign() or verify(). OpenSSL objects are held in
 * unique_ptr aliases that carry the matching free function, so they are released on exceptions
 * too. sign() reports failure by throwing, verify() by returning false.
 */
#include "base/crypto.h"

#include <openssl/err.h>
#include <openssl/evp.h>
#include <openssl/pem.h>
#include <openssl/rand.h>
#include <openssl/sha.h>

#include <memory>
#include <stdexcept>
#include <vector>

#include "base/byte_array.h"

namespace morvask::crypto {
namespace {

using Bio = std::unique_ptr<BIO, decltype(&BIO_free)>;
using Key = std::unique_ptr<EVP_PKEY, decltype(&EVP_PKEY_free)>;
using Context = std::unique_ptr<EVP_MD_CTX, decltype(&EVP_MD_CTX_free)>;

const unsigned char* bytesOf(std::string_view text) {
    return reinterpret_cast<const unsigned char*>(text.data());
}

/// Null unless `read` finds an Ed25519 key in the text.
Key readKey(std::string_view pem, decltype(&PEM_read_bio_PUBKEY) read) {
    // The BIO reads the text in place, so pem has to stay alive until the key is parsed.
    const Bio source{BIO_new_mem_buf(pem.data(), static_cast<int>(pem.size())), BIO_free};
    Key key{source ? read(source.get(), nullptr, nullptr, nullptr) : nullptr, EVP_PKEY_free};
    // Another key type is dropped here, so callers only test for null.
    if (key && EVP_PKEY_get_id(key.get()) != EVP_PKEY_ED25519) key.reset();
    return key;
}

// Reading empties the sink, which lets makeSigningKeys() use one BIO for the private key and then
// the public one.
std::string drain(const Bio& sink) {
    std::string text(BIO_ctrl_pending(sink.get()), '\0');
    BIO_read(sink.get(), text.data(), static_cast<int>(text.size()));
    return text;
}

}  // namespace

std::string sha256Hex(std::string_view bytes) {
    std::vector<std::uint8_t> digest(SHA256_DIGEST_LENGTH);
    SHA256(bytesOf(bytes), bytes.size(), digest.data());
    return ByteArray{std::move(digest)}.toHex();
}

std::string randomHex(std::size_t byteCount) {
    std::vector<std::uint8_t> bytes(byteCount);
    if (RAND_bytes(bytes.data(), static_cast<int>(byteCount)) != 1) throw std::runtime_error{"no random bytes"};
    return ByteArray{std::move(bytes)}.toHex();
}

SigningKeys makeSigningKeys() {
    const Key key{EVP_PKEY_Q_keygen(nullptr, nullptr, "ED25519"), EVP_PKEY_free};
    if (!key) throw std::runtime_error{"cannot make a signing key"};

    const Bio sink{BIO_new(BIO_s_mem()), BIO_free};
    SigningKeys keys;
    // No cipher is given, so the PEM is unencrypted and readKey() needs no passphrase.
    PEM_write_bio_PrivateKey(sink.get(), key.get(), nullptr, nullptr, 0, nullptr, nullptr);
    keys.privatePem = drain(sink);
    PEM_write_bio_PUBKEY(sink.get(), key.get());
    keys.publicPem = drain(sink);
    return keys;
}

std::string sign(std::string_view message, std::string_view privatePem) {
    const Key key = readKey(privatePem, PEM_read_bio_PrivateKey);
    const Context context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
    std::string signature(kSignatureSize, '\0');
    std::size_t size = signature.size();
    // The key is tested first, so a null one does not reach OpenSSL. No digest is named because
    // Ed25519 hashes the message itself, in one call.
    if (!key || EVP_DigestSignInit(context.get(), nullptr, nullptr, nullptr, key.get()) != 1 ||
        EVP_DigestSign(context.get(), reinterpret_cast<unsigned char*>(signature.data()), &size, bytesOf(message),
                       message.size()) != 1) {
        throw std::runtime_error{"cannot sign with this key"};
    }
    return signature;
}

bool verify(std::string_view message, std::string_view signature, std::string_view publicPem) {
    const Key key = readKey(publicPem, PEM_read_bio_PUBKEY);
    const Context context{EVP_MD_CTX_new(), EVP_MD_CTX_free};
    // OpenSSL returns 1 only for a match; 0 and negative errors both count as false.
    const bool genuine =
        key && EVP_DigestVerifyInit(context.get(), nullptr, nullptr, nullptr, key.get()) == 1 &&
        EVP_DigestVerify(context.get(), bytesOf(signature), signature.size(), bytesOf(message), message.size()) == 1;
    ERR_clear_error();  // A refusal left in the thread's queue would be taken for a fault of the next TLS call.
    return genuine;
}

}  // namespace morvask::crypto
