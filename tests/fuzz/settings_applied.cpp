#include <fstream>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

#include "base/crypto.h"
#include "base/signed_package.h"
#include "fuzz/logged_in.h"
#include "fuzz/shown_text.h"
#include "game/sdk/abstract_sdk_delegate.h"
#include "game/sdk/platform_embedded_in.h"
#include "net/get_server_list_command.h"
#include "platform/deployment.h"
#include "services/cfg.h"
#include "services/data_storage.h"

namespace morvask::fuzz {
namespace {

namespace fs = std::filesystem;

void write(const fs::path& file, Bytes bytes) {
    std::ofstream{file, std::ios::binary}.write(reinterpret_cast<const char*>(bytes.data()),
                                                static_cast<std::streamsize>(bytes.size()));
}

/// The settings of this run for one input; the client's own, as the offscreen engine made them, come back after it.
class RunWith {
public:
    explicit RunWith(DeploymentSettings settings) { deployment_.emplace(std::move(settings)); }
    ~RunWith() {
        deployment_.reset();
        // A Deployment ended leaves none reachable, the one that it covered included: an equal one takes its place.
        standing().reset();
        standing().emplace(DeploymentSettings{});
    }
    RunWith(const RunWith&) = delete;
    RunWith& operator=(const RunWith&) = delete;

private:
    static std::optional<Deployment>& standing() {
        static std::optional<Deployment> deployment;
        return deployment;
    }

    std::optional<Deployment> deployment_;
};

/// A package signed with keys that no input can hold: no update key that a settings file names opens it.
struct SignedPackage {
    crypto::SigningKeys keys = crypto::makeSigningKeys();
    std::string package = signPackage("PK\x05\x06" + std::string(18, '\0'), "4.2", keys.privatePem);
};

/// The server list's address as the login view asks for it, before anything connects.
std::string serverListAddress() {
    const bool needsSign = CUR_SDK() ? CUR_SDK() != SDKType::PLATFORM_360 : !DataStorage::getUniqueId();
    const GetServerListCommand request{
        .nativeVersion = std::string{CFG::NATIVE_VERSION},
        .scriptVersion = CFG::get().getVersion(),
        .isStaging = Deployment::settings().isStaging,
        .isNeedSign = needsSign,
        .platformCode = SDK_Delegate() ? SDK_Delegate()->getPlatformCode() : std::nullopt};
    return request.address();
}

}  // namespace

void settingsApplied(Bytes input) {
    if (input.size() < 2) return;
    const std::size_t length = std::min<std::size_t>(input[0] << 8 | input[1], input.size() - 2);
    // The client, and with it the offscreen engine's settings, before the input's own cover them.
    startClient();
    const fs::path& folder = scratch("deployment");
    write(folder / "settings.json", input.subspan(2, length));
    write(folder / "update.pem", input.subspan(2 + length));
    // Read whole when named, and handed on only to a connection.
    std::ofstream{folder / "trust.pem"} << "-----BEGIN CERTIFICATE-----\n-----END CERTIFICATE-----\n";
    std::optional<DeploymentSettings> settings;
    try {
        settings = DeploymentSettings::load(folder / "settings.json");
    } catch (const std::runtime_error&) {
        return;
    }
    const RunWith run{*settings};
    // What the program makes at its start for the store and the device, and the first address that it asks.
    const PlatformEmbeddedIn delegates;
    const std::string address = serverListAddress();
    const bool staging = settings->isStaging || DataStorage::getTestSwitchData().isOpen;
    breaks(!address.starts_with((staging ? settings->stagingHost : settings->serverListHost) + "/action/"));

    static const SignedPackage signedPackage;
    const auto archive = verifiedArchive(signedPackage.package, "4.2", Deployment::settings().updateKeyPem);
    breaks(archive.has_value() && settings->updateKeyPem != signedPackage.keys.publicPem);

    // The login, whose clock turns the days in the settings' zone, and the home page's frames under it.
    enterLoggedIn();
    passTime(0.2);
}

}  // namespace morvask::fuzz
