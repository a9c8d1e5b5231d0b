#include "support/game_test.h"

#include "game/connection/connection.h"
#include "game/connection/net_manager.h"
#include "game/data_requires.h"
#include "game/login/server_list_mgr.h"
#include "game/sdk/abstract_sdk_delegate.h"

namespace morvask::test {
namespace {

/// Does `start` and runs until `source` raises `event`.
void await(ServicesRig& rig, EventDispatcher& source, const Event<>& event, const std::function<void()>& start) {
    Owner waiting;
    bool hasCome = false;
    source.addEventListener(event, &waiting, [&] { hasCome = true; });
    start();
    rig.runUntil([&] { return hasCome; });
}

}  // namespace

GameRig::GameRig() {
    restart();
}

GameRig::~GameRig() {
    retire();
}

void GameRig::restart() {
    client_.clear();
    startServices();
    client_.make<Connection>();
}

void GameRig::login(const std::string& device) {
    if (auto* sdk = SDK_Delegate(); sdk && sdk->getAccessToken().empty()) {
        runUntil([sdk] { return sdk->getIsInited(); });
        await(*this, *sdk, sdk->EVT_TYPE_LOGIN_SUCCESS, [sdk] { sdk->doLogin(); });
    }
    ServerListMgr::get().serverListHandler(
        {.serverList = {{.id = 1, .name = "Test", .ip = "127.0.0.1", .port = server->gamePort()}}});

    NetManager& net = NetManager::get();
    net.init({.uid = device, .isTourist = true, .serverId = 1});
    await(*this, net, NET_INIT_COMMUNICTION_COMPLETE, [&] { net.connect(); });
    DataRequires::get().load();
    await(*this, net, NET_LOGIN_SUCC, [&] { net.loginServer(); });
    sync();
}

}  // namespace morvask::test
