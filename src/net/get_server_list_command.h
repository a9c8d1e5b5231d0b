#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "services/res_update.h"

namespace morvask {

inline constexpr int SERVER_STATE_RECOM = 1;
inline constexpr int SERVER_STATE_BUSY = 2;

struct ServerData {
    int id = 0;
    std::string name;
    std::string ip;
    int port = 0;
    int state = 0;
};

/// The server list's answer. A text that the answer leaves out is empty.
struct ServerListData {
    std::vector<ServerData> serverList;
    /// The announcement, in markup.
    std::string notice;
    std::vector<UpdateItem> updateList;
    /// The newest version of the program, and the page that offers it.
    std::string nativeVersion;
    std::string cppUpdateUrl;
    /// The identity that the server gives this device.
    std::string uniqueId;
};

/// Asks the build's endpoint, over HTTP, for the game servers and for what must be updated first.
struct GetServerListCommand {
    std::string nativeVersion;
    std::string scriptVersion;
    bool isStaging = false;
    /// Asks for a device identity.
    bool isNeedSign = false;
    /// The store channel, as the game server numbers it.
    std::optional<int> platformCode;

    /// `callback` receives nothing when the reply cannot be decoded.
    void exec(Callback<const std::optional<ServerListData>&> callback,
              Callback<int, const std::string&> onFailure) const;

    std::string address() const;
    /// Nothing, with a log line, for a reply that cannot be read.
    static std::optional<ServerListData> decode(std::string_view text);
    /// Nothing for a reply that is no object; throws for one that cannot be read.
    static std::optional<ServerListData> readReply(std::string_view text);
};

}  // namespace morvask
