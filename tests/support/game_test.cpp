#include "support/game_test.h"

#include "game/data_requires.h"
#include "game/login/login_requests.h"
#include "net/s2c_data_update.h"

namespace morvask::test {

GameRig::GameRig() {
    server.describeIn(settings);
    restart();
}

GameRig::~GameRig() {
    retire();
}

void GameRig::restart() {
    connection_.reset();
    client_.clear();
    startServices();
    client_.make<RequestLayer>();
    client_.make<DataRequires>();
}

void GameRig::login(const std::string& device) {
    if (connection_) connection_->adapter().close();
    connection_ = std::make_unique<Peer>(*this, server);
    DataRequires::get().load();
    RequestLayer::get().attach(connection_->adapter());
    connection_->adapter().addBroadcastChannelListener(protocol::kPushChannel,
                                                       {&S2CDataUpdate::get(), &S2CDataUpdate::receiveHandler});
    auto answer = run(LoginWithTouristCommand{{.uid = device}});
    answer.reply.record.player.setPosition(0);
    playerId_ = protocol::decode<protocol::PlayerRecord>(answer.reply.record.player).profile.id;
}

devserver::Id GameRig::playerId() const {
    return playerId_;
}

void GameRig::step() {
    server.poll();
    ServicesRig::step();
}

void GameRig::sync() {
    constexpr int kFrames = 5;
    for (int i = 0; i < kFrames; ++i) step();
}

void GameRig::skip(double seconds) {
    clock.advance(std::max(0.0, seconds - 1));
    runFor(1);
    sync();
}

}  // namespace morvask::test
