#pragma once

#include <deque>
#include <filesystem>
#include <functional>

#include "devserver/router.h"
#include "devserver/transport/http_listener.h"
#include "devserver/transport/identity.h"
#include "devserver/transport/tls_listener.h"

namespace morvask::devserver {

/// What a test does to one request.
struct Fault {
    /// Answers with this code instead of handling the request.
    std::optional<ReturnCode> refusal;
    /// Holds back the reply, and all that follows it on the connection.
    double delaySeconds = 0;
    /// Handles the request, but leaves out the reply's last byte.
    bool cut = false;
    /// Neither handles nor answers the request.
    bool drop = false;
    /// Sends the reply twice, as a link that repeats itself would.
    bool duplicate = false;
    /// Called inside the request's transaction once it is handled, before it is stored.
    std::function<void()> beforeStoring;
    /// Called once what the request did is stored, before its reply goes.
    std::function<void()> onceStored;
};

/// The stand-in for the game's server, for development and tests. It works only while it is polled.
class DevServer {
public:
    struct Options {
        std::filesystem::path dataFolder;
        /// 0 takes any free port.
        int gamePort = 0;
        int httpPort = 0;
        std::uint32_t seed = 1;
        NewPlayers newPlayers;
    };

    DevServer(const Options& options, const Clock& clock);

    void poll(int waitMillis = 0);
    /// Answers the web requests that have come, and nothing else: what a test does while it waits for a transfer to
    /// end before the game may go on.
    void pollTheWeb();

    /// Runs `work` as one transaction for a player (0: the world) and sends its pushes. A Refusal is thrown on.
    void transact(Id playerId, const std::function<void(Context)>& work);

    void dropConnections() { game_.closeAll(); }

    int gamePort() const { return game_.port(); }
    int httpPort() const { return http_.port(); }
    /// "http://127.0.0.1:port"
    std::string httpAddress() const;
    const Identity& identity() const { return identity_; }

    /// Asked about every request with its channel and its body, when set.
    std::function<Fault(ChannelIds, const ByteArray&)> interfere;
    /// Asked about every web request, when set: only the calls of a fault apply to one.
    std::function<Fault(const HttpListener::Request&)> interfereOnTheWeb;
    /// Told of every web request and its answer, when set.
    std::function<void(const HttpListener::Request&, const HttpListener::Response&)> heard;
    /// From the options; for the players made from now on.
    NewPlayers newPlayers;
    /// All off, unless a test turns one on.
    DeliberateFaults faults;

private:
    using ConnectionId = TlsListener::ConnectionId;

    struct Session {
        struct Outgoing {
            Millis due;
            protocol::Frame frame;
        };

        Id playerId = 0;
        std::deque<Outgoing> outgoing;
    };

    Transaction run(Id playerId, const std::function<void(Context)>& work, const Fault& fault = {});
    void tick();
    void serve(Session& session, protocol::Frame& request);
    ByteArray handle(Session& session, const Router::Route* route, protocol::Frame& request,
                     std::vector<Transaction::Push>& pushes, const Fault& fault);
    void logIn(Session& session, Id playerId);
    HttpListener::Response answer(const HttpListener::Request& request);
    void queuePush(const Transaction::Push& push);
    void flush();

    const Clock& clock_;
    Identity identity_;
    Router router_ = makeRouter();
    Store store_;
    Random random_;
    TlsListener game_;
    HttpListener http_;
    std::map<ConnectionId, Session> sessions_;
    Seconds lastTick_ = 0;
    /// For `DeliberateFaults::storesLate`.
    static constexpr Millis kLateStoreMillis = 10'000;
    Millis lastDiskWrite_ = clock_.now();
};

}  // namespace morvask::devserver
