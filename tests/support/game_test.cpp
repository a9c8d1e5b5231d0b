/*
 * Runs the client's services and connection without screens. `restart` replaces the connection
 * along with the services; `login` then takes it through store, server list, connection, data and
 * account, each wait ending with an event or state.
 */
#include "support/game_test.h"

#include "game/connection/connection.h"
#include "game/connection/net_manager.h"
#include "game/data_requires.h"
#include "game/login/server_list_mgr.h"
#include "game/sdk/abstract_sdk_delegate.h"

namespace morvask::test {

GameRig::GameRig() {
    restart();
}

GameRig::~GameRig() {
    retire();
}

void GameRig::restart() {
    // The old connection goes before the services are started anew.
    client_.clear();
    startServices();
    client_.make<Connection>();
}

void GameRig::login(const std::string& device) {
    // Without a store delegate, or with a token already held, the store's login is skipped.
    if (auto* sdk = SDK_Delegate(); sdk && sdk->getAccessToken().empty()) {
        runUntil("the store's start", [sdk] { return sdk->getIsInited(); });
        runUntilRaised(*sdk, sdk->EVT_TYPE_LOGIN_SUCCESS, [sdk] { sdk->doLogin(); });
    }
    // The id 1 must match the `serverId` given to `init` below.
    ServerListMgr::get().serverListHandler(
        {.serverList = {{.id = 1, .name = "Test", .ip = "127.0.0.1", .port = server->gamePort()}}});

    NetManager& net = NetManager::get();
    net.init({.uid = device, .isTourist = true, .serverId = 1});
    runUntilRaised(net, NET_INIT_COMMUNICTION_COMPLETE, [&] { net.connect(); });
    DataRequires::get().load();
    runUntilRaised(net, NET_LOGIN_SUCC, [&] { net.loginServer(); });
    sync();
}

protocol::AircraftSlotList GameTest::givenAVeteran() {
    given([](const devserver::Player& player) {
        player.profile().level = 70;
        player.profile().gems = 5000;
        // Enough for the squad returned: six positions of 500 make 3000.
        player.city().aircraftBox.idle.of(20) = 3000;
    });
    return fullSquad(20, 500);
}

}  // namespace morvask::test
