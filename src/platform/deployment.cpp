/*
 * Turns the JSON settings file into DeploymentSettings and answers from it which platform and
 * store the client runs with. Loading checks names, key files and ranges as it goes, and a
 * runtime_error on the way is rethrown with the settings file's name in front. curPlatform and
 * CUR_SDK read the Deployment singleton, so it must be created from loaded settings before either
 * is called.
 */
#include "platform/deployment.h"

#include <fmt/format.h>

#include <algorithm>
#include <cstdlib>
#include <stdexcept>

#include "base/json.h"
#include "platform/disk.h"

namespace morvask {
namespace {

namespace fs = std::filesystem;

std::string requireFile(const fs::path& file) {
    auto bytes = readFile(file);
    if (!bytes) throw std::runtime_error{fmt::format("cannot read {}", file.string())};
    return std::move(*bytes);
}

// Names must match exactly: "iOS" throws instead of falling back to the desktop.
TargetPlatform parsePlatform(const std::string& name) {
    if (name == "desktop") return TargetPlatform::Desktop;
    if (name == "ios") return TargetPlatform::Ios;
    if (name == "android") return TargetPlatform::Android;
    throw std::runtime_error{fmt::format("there is no platform \"{}\"", name)};
}

// "none" is the only unknown name let through, so a misspelt store stops the start instead of
// quietly giving a build without one.
std::optional<SDKType> parseStore(const std::string& name) {
    const auto store = storeNamed(name);
    if (!store && name != "none") throw std::runtime_error{fmt::format("there is no store \"{}\"", name)};
    return store;
}

/// Only the 360 store and the overseas publisher have an SDK for iPhone and iPad: a build for another would find no
/// store to log in with.
void requireStoreOnPlatform(const DeploymentSettings& settings, const std::string& storeName) {
    using enum SDKType;
    const bool hasIosSdk = !settings.store || settings.store == PLATFORM_360 || settings.store == PLATFORM_TAVRIX;
    if (settings.platform == TargetPlatform::Ios && !hasIosSdk) {
        throw std::runtime_error{fmt::format("there is no \"{}\" build for ios", storeName)};
    }
}

DeploymentSettings parse(const Json& json, const fs::path& folder) {
    // A key left out gives an empty string, but a file that is named and cannot be read is an
    // error. Relative names count from the settings file's folder, not from the working directory.
    const auto pemFile = [&](std::string_view key) {
        const auto name = json.optional<std::string>(key);
        return name ? requireFile(folder / *name) : std::string{};
    };
    DeploymentSettings settings{
        .platform = parsePlatform(json.get<std::string>("platform", "desktop")),
        .store = parseStore(json.get<std::string>("store", "none")),
        .storeChannel = json.get<std::string>("storeChannel", ""),
        .weChatShare = json.get("weChatShare", false),
        .serverListHost = json.get<std::string>("serverListHost"),
        .stagingHost = json.get<std::string>("stagingHost", ""),
        .isStaging = json.get("isStaging", false),
        .nativeUpdateUrl = json.get<std::string>("nativeUpdateUrl", ""),
        .sharePictureUrl = json.get<std::string>("sharePictureUrl", ""),
        .trustRootPem = pemFile("trustRoot"),
        .updateKeyPem = pemFile("updateKey"),
    };
    requireStoreOnPlatform(settings, json.get<std::string>("store", "none"));
    settings.serverTimeZoneMinutes = json.get("serverTimeZone", 0);
    // The unit is minutes, not hours: UTC+8 is 480, and 900 is refused.
    if (constexpr int kMostMinutes = 14 * 60; std::abs(settings.serverTimeZoneMinutes) > kMostMinutes) {
        throw std::runtime_error{"serverTimeZone is minutes east of UTC, from -840 to 840"};
    }
    if (const auto directions = json.optional<std::vector<int>>("logUnlockDirections")) {
        // The length is checked before the copy because the target is a fixed array of four, and a
        // longer list would be written past its end. Without the key the default directions stay.
        if (directions->size() != settings.logUnlockDirections.size()) {
            throw std::runtime_error{"logUnlockDirections needs four directions"};
        }
        std::ranges::copy(*directions, settings.logUnlockDirections.begin());
    }
    return settings;
}

}  // namespace

fs::path DeploymentSettings::defaultFile() {
    const char* named = std::getenv("MORVASK_SETTINGS");
    // A variable that is set but empty counts as unset.
    return named && *named ? fs::path{named} : userFolder("XDG_CONFIG_HOME", ".config") / "settings.json";
}

DeploymentSettings DeploymentSettings::load(const fs::path& file) {
    try {
        // For a bare "settings.json" the parent path is empty, and key files are then looked for
        // in the working directory.
        return parse(Json::parse(requireFile(file)), file.parent_path());
    } catch (const std::runtime_error& error) {
        throw std::runtime_error{fmt::format("deployment settings {}: {}", file.string(), error.what())};
    }
}

TargetPlatform curPlatform() {
    return Deployment::settings().platform;
}

// The platform decides first: a store named in the settings of a desktop deployment is accepted by
// the parser but ignored here.
std::optional<SDKType> CUR_SDK() {
    return curPlatform() == TargetPlatform::Desktop ? std::nullopt : Deployment::settings().store;
}

}  // namespace morvask
