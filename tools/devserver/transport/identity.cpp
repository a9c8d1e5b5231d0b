/*
 * Makes the server's keys and certificate when the folder has none, and reads them back from there
 * at every start. Updates and TLS get a key pair each. The certificate is written last, and its
 * file is what tells the next start to read and not to make: a start that breaks off before it
 * makes everything anew.
 */
#include "devserver/transport/identity.h"

#include <openssl/pem.h>
#include <openssl/x509v3.h>

#include <fstream>
#include <iterator>

namespace morvask::devserver {
namespace {

namespace fs = std::filesystem;

constexpr long kDay = 24 * 60 * 60;
// In seconds this comes to 630,720,000, which fits a `long` of 32 bits; 69 years would not.
constexpr long kValidDays = 20 * 365;

// Calls the given OpenSSL function when it goes out of scope, so a throw frees what was made until
// then. A null pointer is not passed to it.
template <class T, auto release>
using Owned = std::unique_ptr<T, decltype([](T* object) { release(object); })>;

/// Self-signed, for the loopback address only.
std::string makeCertificate(const std::string& privateKeyPem) {
    // The BIO reads the string in place, up to its terminating zero, so the string has to outlive
    // it.
    const Owned<BIO, BIO_free> keyText{BIO_new_mem_buf(privateKeyPem.c_str(), -1)};
    const Owned<EVP_PKEY, EVP_PKEY_free> key{PEM_read_bio_PrivateKey(keyText.get(), nullptr, nullptr, nullptr)};
    const Owned<X509, X509_free> certificate{X509_new()};
    const Owned<X509_EXTENSION, X509_EXTENSION_free> hosts{
        X509V3_EXT_conf_nid(nullptr, nullptr, NID_subject_alt_name, "IP:127.0.0.1,DNS:localhost")};
    const Owned<BIO, BIO_free> text{BIO_new(BIO_s_mem())};

    X509* x509 = certificate.get();
    X509_NAME* name = X509_get_subject_name(x509);
    const auto* title = reinterpret_cast<const unsigned char*>("Morvask development server");
    // The chain stops at the first step that fails, starting with a key that could not be read.
    // Signing comes after all the fields are set, because the signature covers them. A start one
    // day back lets a client with a slow clock accept the certificate.
    const bool isMade =
        key && X509_set_version(x509, X509_VERSION_3) && ASN1_INTEGER_set(X509_get_serialNumber(x509), 1) &&
        X509_gmtime_adj(X509_getm_notBefore(x509), -kDay) &&
        X509_gmtime_adj(X509_getm_notAfter(x509), kValidDays * kDay) &&
        X509_NAME_add_entry_by_txt(name, "CN", MBSTRING_ASC, title, -1, -1, 0) && X509_set_issuer_name(x509, name) &&
        X509_set_pubkey(x509, key.get()) && X509_add_ext(x509, hosts.get(), -1) &&
        X509_sign(x509, key.get(), nullptr) && PEM_write_bio_X509(text.get(), x509);
    if (!isMade) throw std::runtime_error{"cannot make the server's certificate"};

    // Will point into the BIO's own memory, so the text is copied into the result before `text` is
    // freed.
    char* data = nullptr;
    const long size = BIO_get_mem_data(text.get(), &data);
    return {data, static_cast<std::size_t>(size)};
}

std::string load(const fs::path& path) {
    std::ifstream file{path};
    if (!file) throw std::runtime_error{"cannot read " + path.string()};
    return {std::istreambuf_iterator<char>{file}, {}};
}

void saveIdentity(const fs::path& path, const std::string& text) {
    std::ofstream file{path};
    // Set while the file is still empty; after the writing, others might read a key for a moment.
    fs::permissions(path, fs::perms::owner_read | fs::perms::owner_write);
    // The flush brings a failed write to light here, where it can still be reported.
    if (!(file << text << std::flush)) throw std::runtime_error{"cannot write " + path.string()};
}

}  // namespace

Identity Identity::in(const fs::path& folder) {
    if (!fs::exists(folder / "trust_root.pem")) {
        fs::create_directories(folder);
        const crypto::SigningKeys update = crypto::makeSigningKeys();
        const std::string certificateKey = crypto::makeSigningKeys().privatePem;
        saveIdentity(folder / "update_private.pem", update.privatePem);
        saveIdentity(folder / "update_key.pem", update.publicPem);
        saveIdentity(folder / "certificate_private.pem", certificateKey);
        saveIdentity(folder / "trust_root.pem", makeCertificate(certificateKey));
    }
    return {load(folder / "trust_root.pem"),
            load(folder / "certificate_private.pem"),
            {load(folder / "update_private.pem"), load(folder / "update_key.pem")}};
}

}  // namespace morvask::devserver
