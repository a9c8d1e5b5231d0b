#pragma once

#include <optional>
#include <string>
#include <vector>

#include "net/socket_adapter.h"
#include "protocol/message.h"
#include "protocol/player/player_record.h"
#include "support/services_test.h"
#include "support/test_server.h"

namespace morvask::test {

/// Another player: a connection of its own that speaks the protocol and keeps no models.
class Peer : public Owner {
public:
    /// Connects. The rig's frames must poll the server.
    Peer(ServicesRig& rig, TestServer& server);
    /// Connects, and logs in as the guest of that device.
    Peer(ServicesRig& rig, TestServer& server, const std::string& device);

    template <class Request>
    protocol::Answer<Request> call(const Request& request) {
        ByteArray reply = call(Request::kOperation.channel, protocol::encodeRequest(request));
        return protocol::decodeAnswer(request, reply);
    }
    ByteArray call(ChannelIds channel, ByteArray body);

    /// The pushes of a kind that have arrived so far.
    template <class Push>
    std::vector<Push> pushes() const {
        std::vector<Push> found;
        for (ByteArray body : pushes_) {
            if (body.readUnsignedShort() == static_cast<int>(Push::kKind))
                found.push_back(protocol::decode<Push>(body));
        }
        return found;
    }

    /// As the login gave it.
    protocol::PlayerRecord record;

private:
    ServicesRig& rig_;
    SocketAdapter adapter_;
    std::vector<ByteArray> pushes_;
};

}  // namespace morvask::test
