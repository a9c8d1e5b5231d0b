#pragma once

#include <optional>
#include <string>
#include <vector>

#include "base/event.h"
#include "net/get_server_list_command.h"

namespace morvask {

/// The first stretch of every start: fetches the server list, shows the announcement, installs updates, and asks the
/// player to try again for as long as something fails. It keeps the last list that came through.
class ServerListMgr : public Manager<ServerListMgr> {
public:
    /// Packages are about to be installed; ResUpdate reports the progress.
    static constexpr Event<> EVT_TYPE_UPDATE_START{"evt_type_update_start"};
    /// The list is stored and every package is installed. It never comes when the program itself is too old.
    static constexpr Event<> EVT_TYPE_GET_SERVER_LIST_COMPLETE{"evt_type_get_server_list_complete"};

    void getServerListData();
    void serverListHandler(const ServerListData& data);
    /// Says that the program is too old, then opens the page that offers a newer one. A blank link stands for the
    /// build's own.
    void askForNativeUpdate(const std::string& link);

    /// Empty until a list is stored.
    const std::vector<ServerData>& getServerList() const { return serverList_; }
    /// The first recommended server, or else the newest. Throws while no list is stored.
    const ServerData& getDefaultServerData() const;
    /// The default server when the id is not listed.
    const ServerData& getServerData(int id) const;

    /// The device identity.
    std::optional<std::string> getUniqueId() const;

private:
    void handleReply(const std::optional<ServerListData>& data);
    void handleFailure(int code, const std::string& description);
    void offerRetry(std::string_view textKey);
    void updateScript(const std::vector<UpdateItem>& packages);
    void handleUpdateError(int code);
    void handleUpdateComplete();

    std::vector<ServerData> serverList_;
};

}  // namespace morvask
