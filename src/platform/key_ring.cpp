#include "platform/key_ring.h"

#include <libsecret/secret.h>

namespace morvask {
namespace {

constexpr const char* kProfileAttribute = "profile";
constexpr const char* kKeyAttribute = "key";

class SystemKeyRing final : public KeyRing {
public:
    explicit SystemKeyRing(std::string profile) : profile_{std::move(profile)} {}

    std::optional<std::string> lookUp(const std::string& key) override {
        if (!answers_) return std::nullopt;
        GError* error = nullptr;
        const Secret secret{secret_password_lookup_sync(schema_.get(), nullptr, &error, kProfileAttribute,
                                                        profile_.c_str(), kKeyAttribute, key.c_str(), nullptr),
                            secret_password_free};
        settle(error);
        return secret ? std::optional<std::string>{secret.get()} : std::nullopt;
    }

    bool store(const std::string& key, const std::string& text) override {
        if (!answers_) return false;
        GError* error = nullptr;
        const bool stored = secret_password_store_sync(schema_.get(), SECRET_COLLECTION_DEFAULT, key.c_str(),
                                                       text.c_str(), nullptr, &error, kProfileAttribute,
                                                       profile_.c_str(), kKeyAttribute, key.c_str(), nullptr);
        settle(error);
        answers_ = stored;
        return stored;
    }

private:
    using Secret = std::unique_ptr<gchar, decltype(&secret_password_free)>;
    using Schema = std::unique_ptr<SecretSchema, decltype(&secret_schema_unref)>;

    void settle(GError* error) {
        if (!error) return;
        answers_ = false;
        g_error_free(error);
    }

    Schema schema_{
        secret_schema_new("game.morvask.KeyChain", SECRET_SCHEMA_NONE, kProfileAttribute,
                          SECRET_SCHEMA_ATTRIBUTE_STRING, kKeyAttribute, SECRET_SCHEMA_ATTRIBUTE_STRING, nullptr),
        secret_schema_unref};
    std::string profile_;
    /// A service that failed once is left alone for the rest of the run: each attempt may block the frame.
    bool answers_ = true;
};

}  // namespace

std::shared_ptr<KeyRing> openSystemKeyRing(std::string profile) {
    return std::make_shared<SystemKeyRing>(std::move(profile));
}

}  // namespace morvask
