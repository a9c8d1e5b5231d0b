#pragma once

#include <array>
#include <filesystem>
#include <optional>
#include <string>

#include "base/sdk_type.h"
#include "base/singleton.h"

namespace morvask {

enum class TargetPlatform { Desktop, Ios, Android };

/// All that differs between one deployment of the client and another. No host, link or key is built in.
/// docs/deployment.md describes the file.
struct DeploymentSettings {
    TargetPlatform platform = TargetPlatform::Desktop;
    std::optional<SDKType> store;
    /// The channel id that the aggregator's stand-in reports.
    std::string storeChannel;
    /// Whether an Android build carries the WeChat share delegate.
    bool weChatShare = false;

    /// Scheme, host and port of the server list, such as "https://example.org:8580".
    std::string serverListHost;
    std::string stagingHost;
    /// A test build: it asks the staging host, for the test servers.
    bool isStaging = false;

    /// Where a newer app is to be had; also the link that a share carries.
    std::string nativeUpdateUrl;
    std::string sharePictureUrl;

    /// The certificate that the game server's must chain to; https trusts it besides the system's own.
    std::string trustRootPem;
    /// The Ed25519 public key of update packages. Without one no package installs.
    std::string updateKeyPem;

    /// Minutes east of UTC of the zone in which the game server's days turn: its day marks and daily offers follow
    /// that calendar, and so does the client's today. 0, UTC, for the development server.
    int serverTimeZoneMinutes = 0;

    /// The swipes, in degrees, that unlock the log viewer.
    std::array<int, 4> logUnlockDirections{0, 270, 180, 90};

    /// The file that MORVASK_SETTINGS names, or else settings.json in the user's configuration folder.
    static std::filesystem::path defaultFile();

    /// Throws an error that says what is wrong with the file.
    static DeploymentSettings load(const std::filesystem::path& file);
};

/// The settings of this run.
class Deployment : public Singleton<Deployment> {
public:
    explicit Deployment(DeploymentSettings settings) : settings_{std::move(settings)} {}

    static const DeploymentSettings& settings() { return get().settings_; }

private:
    DeploymentSettings settings_;
};

TargetPlatform curPlatform();

/// The build's store SDK; none where the game's own accounts are used, as they always are on the desktop.
std::optional<SDKType> CUR_SDK();

}  // namespace morvask
