/*
 * Connects a second player through the test server and turns the adapter's callbacks into blocking
 * calls. Each wait steps the rig's frames until the event or reply has come, while pushes gather
 * in `pushes_` along the way.
 */
#include "support/peer.h"

#include "protocol/login/login.h"

namespace morvask::test {

Peer::Peer(ServicesRig& rig, TestServer& server) : rig_{rig}, adapter_{server->identity().certificatePem} {
    // Registered before the connection is opened, so that a push arriving early is kept too.
    adapter_.addBroadcastChannelListener(protocol::kPushChannel,
                                         {this, [this](ByteArray& body) { pushes_.push_back(body); }});
    rig_.runUntilRaised(adapter_, SocketAdapter::NET_SOCKET_EVENT, [&] {
        adapter_.connect("127.0.0.1", server->gamePort(), {this, [this] { adapter_.check(); }});
    });
}

// The delegated constructor returns only once the connection is up, so the login can be sent at
// once.
Peer::Peer(ServicesRig& rig, TestServer& server, const std::string& device) : Peer{rig, server} {
    auto answer = call(protocol::LoginWithTourist{.uid = device});
    record = protocol::decode<protocol::PlayerRecord>(answer.reply.record.player);
}

ByteArray Peer::call(ChannelIds channel, ByteArray body) {
    std::optional<ByteArray> reply;
    // Declared after `reply`, so it is destroyed before the variable that the callback writes to.
    Owner waiting;
    adapter_.send(std::move(body), static_cast<int>(channel), {&waiting, [&](ByteArray& data) { reply = data; }});
    rig_.runUntil(fmt::format("the other player's reply on channel {}", static_cast<int>(channel)),
                  [&] { return reply.has_value(); });
    return *reply;
}

}  // namespace morvask::test
