#pragma once

#include <string>
#include <vector>

#include "devserver/context.h"

namespace morvask::devserver {

/// Where this run of the server listens.
struct Addresses {
    static constexpr std::string_view kKind = "addresses";
    int gamePort = 0;
    std::string http;
    int httpPort = 0;

    void fields(protocol::Wire& wire) {
        wire.u16(gamePort);
        wire.str(http);
        wire.u16(httpPort);
    }
};

/// What clients are told about news and newer versions.
struct Release {
    static constexpr std::string_view kKind = "release";
    std::string notice;
    std::string nativeVersion;
    std::string nativeUpdateUrl;
    /// Of the update packages, oldest first.
    std::vector<std::string> packageVersions;
    /// A store's client that reports an older version is refused and sent to `nativeUpdateUrl`.
    std::string oldestStoreClient;

    std::string newestVersion() const { return packageVersions.empty() ? "" : packageVersions.back(); }
    void fields(protocol::Wire& wire);
};

/// Offers a signed package to every client older than `version`, which must be newer than those published before.
void publishPackage(Context world, const std::string& version, std::string package);

}  // namespace morvask::devserver
