#pragma once

#include "net/request.h"
#include "support/peer.h"
#include "support/recorded_feedback.h"
#include "support/services_test.h"
#include "support/test_server.h"

namespace morvask::test {

/// The client without its screens, against the development server. Both run on the rig's clock.
class GameRig : public ServicesRig {
public:
    GameRig();
    ~GameRig() override;

    /// Starts a new run of the client on the same device, with `settings` as they are now. Nobody is logged in.
    void restart();

    /// Opens a new connection and logs in, as the guest of that device in a build without a store.
    void login(const std::string& device = "device");
    devserver::Id playerId() const;

    void step() override;
    /// A few frames: enough for what is on the wire to arrive and be answered.
    void sync();
    /// Moves the clock of both sides at once, and lets their one-second timers see it.
    void skip(double seconds);

    /// Sends a command and waits for its reply.
    template <class Command>
    protocol::Answer<typename Command::Request> run(Command command) {
        std::optional<protocol::Answer<typename Command::Request>> answer;
        Owner waiting;
        exec(std::move(command), {&waiting, [&](ReturnCode state, const auto& reply) { answer = {state, reply}; }});
        runUntil([&] { return answer.has_value(); });
        sync();
        return *answer;
    }

    /// Changes or reads the player's state on the server, behind the client's back; `login()` then shows it.
    void onServer(const std::function<void(devserver::Context)>& work) { server.as(playerId(), work); }

    TestServer server{clock};
    RecordedFeedback feedback;

private:
    SingletonStack client_;
    std::unique_ptr<Peer> connection_;
    devserver::Id playerId_ = 0;
};

/// A test that starts logged in to a new account.
class GameTest : public testing::Test, public GameRig {
protected:
    GameTest() { login(); }
};

}  // namespace morvask::test
