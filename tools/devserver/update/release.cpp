/*
 * Publishes update packages and tells clients over HTTP which of them they lack. A package's bytes
 * are stored under the index of its version in `packageVersions`, and `download` finds that index
 * again from the version asked for. The list may therefore only grow at its end: removing or
 * moving an entry would pair versions with the wrong bytes.
 */
#include "devserver/update/release.h"

#include "base/crypto.h"
#include "base/json.h"
#include "base/version.h"
#include "devserver/router.h"

namespace morvask::devserver {
namespace {

constexpr int kServerId = 1;
/// A second entry of the list that leads to the same world, so that a server can be chosen.
constexpr int kSecondServerId = 2;
constexpr int kStateRecommended = 1;
constexpr int kStateBusy = 2;
constexpr std::size_t kDeviceIdentityBytes = 16;

/// Keyed by its place in the release.
struct Package {
    static constexpr std::string_view kKind = "package";
    std::string bytes;
    void fields(protocol::Wire& wire) { wire.str(bytes); }
};

std::string serversInfo(Context world, const HttpListener::Request& request) {
    const Addresses& addresses = world.state<Addresses>();
    const Release& release = world.state<Release>();

    Json::Array updates;
    for (const std::string& version : release.packageVersions) {
        // With packages 1.0.1, 1.0.2 and 1.0.3, a client at 1.0.2 is offered just the last. The
        // offers keep the order of the list, oldest first.
        if (compareVersion(version, request.parameter("sversion")) <= 0) continue;
        updates.emplace_back(
            Json::Object{{"url", addresses.http + "/update?sversion=" + version}, {"sversion", version}});
    }
    Json::Array servers;
    servers.emplace_back(Json::Object{{"id", kServerId},
                                      {"name", "Home Waters"},
                                      {"ip", "127.0.0.1"},
                                      {"port", addresses.gamePort},
                                      {"state", kStateRecommended}});
    servers.emplace_back(Json::Object{{"id", kSecondServerId},
                                      {"name", "Far Skies"},
                                      {"ip", "127.0.0.1"},
                                      {"port", addresses.gamePort},
                                      {"state", kStateBusy}});
    // The random value is made for this reply and not stored here, so asking again gives another
    // one.
    const bool needsSign = request.parameter("needsign") == "1";
    return Json(Json::Object{{"servers", servers},
                             {"ann", release.notice},
                             {"update", updates},
                             {"version", release.nativeVersion},
                             {"sign", needsSign ? crypto::randomHex(kDeviceIdentityBytes) : ""},
                             {"cppUpdateUrl", release.nativeUpdateUrl}})
        .dump();
}

std::string download(Context world, const HttpListener::Request& request) {
    const auto& versions = world.state<Release>().packageVersions;
    // For an unknown version the search ends at the end of the list. That index is one past the
    // last package, where nothing is stored yet, so the lookup gives NOT_FOUND.
    const Id place = std::ranges::find(versions, request.parameter("sversion")) - versions.begin();
    return require(world.store().find<Package>(place), ReturnCode::NOT_FOUND).bytes;
}

}  // namespace

// The order of these calls is the layout of the record. Data written in another order would be
// read into the wrong fields.
void Release::fields(protocol::Wire& wire) {
    wire.str(notice);
    wire.str(nativeVersion);
    wire.str(nativeUpdateUrl);
    wire.list(protocol::Count::u16, packageVersions, [&](std::string& version) { wire.str(version); });
    wire.str(oldestStoreClient);
}

void publishPackage(Context world, const std::string& version, std::string package) {
    Release& release = world.state<Release>();
    // An equal version is refused as well: `download` searches by version and would find the
    // earlier package.
    if (compareVersion(version, release.newestVersion()) <= 0) {
        throw std::invalid_argument{"a package must be newer than those before it"};
    }
    // The number of versions before the append is the index that the new one is about to get.
    // Appending first would store the bytes one place too far.
    world.store().get<Package>(std::ssize(release.packageVersions)).bytes = std::move(package);
    release.packageVersions.push_back(version);
}

void registerUpdate(Router& router) {
    router.onHttp["/action/servers_info"] = serversInfo;
    router.onHttp["/update"] = download;
}

}  // namespace morvask::devserver
