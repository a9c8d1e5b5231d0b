/*
 * Builds the query for the server list, sends it and turns the JSON reply into ServerListData.
 * `exec` takes the URL from `address` and hands the reply's text to `decode`, which wraps
 * `readReply` so that an exception becomes an empty result. A failed request goes to `onFailure`,
 * while an unreadable reply still reaches `callback`, with nothing in it.
 */
#include "net/get_server_list_command.h"

#include "base/json_text.h"
#include "base/log.h"
#include "platform/deployment.h"
#include "platform/http_client.h"
#include "services/data_storage.h"

namespace morvask {
namespace {

constexpr int kTimeOutSec = 5;

/// A list that is missing, or is anything but an array, counts as empty.
Json::Array listOf(const Json& json, std::string_view key) {
    const Json* list = json.find(key);
    return list && list->isArray() ? list->items() : Json::Array{};
}

/// A port that a connection can be made to: the socket would take another number for some other port.
int portOf(const Json& server) {
    constexpr int kLastPort = 65535;
    const int port = server.get<int>("port");
    // Both ends are allowed: 1 and 65535 pass, 0 and 65536 throw. The exception leaves `read` as
    // well, so one bad port discards the whole reply.
    if (port < 1 || port > kLastPort) throw JsonError{fmt::format("{} is no port", port)};
    return port;
}

ServerListData read(const Json& json) {
    ServerListData data{.notice = json.get<std::string>("ann", ""),
                        .nativeVersion = textOf(json, "version"),
                        .cppUpdateUrl = json.get<std::string>("cppUpdateUrl", ""),
                        .uniqueId = textOf(json, "sign")};
    // A server without a state gets 0, which is neither SERVER_STATE_RECOM nor SERVER_STATE_BUSY.
    for (const Json& server : listOf(json, "servers")) {
        data.serverList.push_back({.id = server.get<int>("id"),
                                   .name = textOf(server, "name"),
                                   .ip = server.get<std::string>("ip"),
                                   .port = portOf(server),
                                   .state = server.get("state", 0)});
    }
    for (const Json& package : listOf(json, "update")) {
        UpdateItem& item = data.updateList.emplace_back(UpdateItem{.url = package.get<std::string>("url")});
        // Without the key, `sversion` keeps the value that UpdateItem starts with.
        if (package.find("sversion")) item.sversion = textOf(package, "sversion");
    }
    return data;
}

}  // namespace

void GetServerListCommand::exec(Callback<const std::optional<ServerListData>&> callback,
                                Callback<int, const std::string&> onFailure) const {
    const std::string url = address();
    logInfo("<GetServerListCommand>:\t{}", url);
    // Unowned: it holds only the caller's callback, which checks its own owner.
    HttpClient::get().send({.url = url,
                            .onText = Callback<const std::string&>::unowned(
                                [callback](const std::string& text) { callback(decode(text)); }),
                            .onFailure = std::move(onFailure),
                            .connectTimeOutSec = kTimeOutSec,
                            .readTimeOutSec = kTimeOutSec});
}

std::string GetServerListCommand::address() const {
    const DeploymentSettings& settings = Deployment::settings();
    // Either switch selects the staging host, but the parameter below follows `isStaging` alone.
    const bool asksStagingHost = isStaging || DataStorage::getTestSwitchData().isOpen;
    std::string url =
        fmt::format("{}/action/servers_info?version={}&sversion={}",
                    asksStagingHost ? settings.stagingHost : settings.serverListHost, nativeVersion, scriptVersion);
    if (isStaging) url += "&staging=1";
    if (isNeedSign) url += "&needsign=1";
    // Tests whether a channel is set, not its value, so channel 0 is sent as well.
    if (platformCode) url += fmt::format("&channel={}", *platformCode);
    return url;
}

std::optional<ServerListData> GetServerListCommand::decode(std::string_view text) {
    std::optional<ServerListData> data;
    // Assigned only when `readReply` returns, so `data` stays empty after an exception.
    guarded("DecodeServerListErr", [&] { data = readReply(text); });
    return data;
}

std::optional<ServerListData> GetServerListCommand::readReply(std::string_view text) {
    const Json json = Json::parse(text);
    return json.isObject() ? std::optional{read(json)} : std::nullopt;
}

}  // namespace morvask
