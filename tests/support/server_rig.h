#pragma once

#include "devserver/player/player.h"
#include "net/request.h"
#include "support/peer.h"
#include "support/services_test.h"
#include "support/test_server.h"
#include "support/type_name.h"

namespace morvask::test {

/// A device whose settings point at a development server. Both run on the rig's clock.
class ServerRig : public ServicesRig {
public:
    ServerRig() { server.describeIn(settings); }

    /// Of the player who is logged in.
    devserver::Id playerId() const;

    void step() override;
    /// A few frames: enough for what is on the wire to arrive and be answered.
    void sync();
    /// Moves the clock of both sides at once, and lets their one-second timers see it.
    void skip(double seconds);
    /// The same in steps short enough for the client's resources to grow in turn with the server's.
    void passTime(double seconds);

    /// Sends a command and waits for its reply.
    template <class Command>
    protocol::Answer<typename Command::Request> run(Command command) {
        const std::string what = fmt::format("the reply to {}", nameOf(command));
        std::optional<protocol::Answer<typename Command::Request>> answer;
        Owner waiting;
        exec(std::move(command), {&waiting, [&](ReturnCode state, const auto& reply) { answer = {state, reply}; }});
        runUntil(what, [&] { return answer.has_value(); });
        sync();
        return *answer;
    }

    /// Changes or reads the player's state on the server, behind the client's back; the next login shows it.
    void onServer(const std::function<void(devserver::Context)>& work) { server.as(playerId(), work); }
    /// The same, through the server's view of a player: of the one logged in, or of another.
    void change(const std::function<void(devserver::Player&)>& work) { change(playerId(), work); }
    void change(devserver::Id id, const std::function<void(devserver::Player&)>& work);
    void change(PlayerId id, const std::function<void(devserver::Player&)>& work) { change(id.number(), work); }

    TestServer server{clock};

protected:
    void serveTransfers() override { server.pollTheWeb(); }
};

}  // namespace morvask::test
