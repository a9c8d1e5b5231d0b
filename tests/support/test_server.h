#pragma once

#include <chrono>
#include <map>
#include <optional>
#include <vector>

#include "devserver/dev_server.h"
#include "platform/deployment.h"
#include "protocol/wire.h"
#include "support/folders.h"
#include "support/ports.h"

namespace morvask::test {

/// The development server in the test's own process, over real loopback sockets, with ways to make it misbehave.
/// Rapid development starts closed, so that durations are those of the tables.
class TestServer {
public:
    explicit TestServer(const Clock& clock);

    /// Points a client at this server.
    void describeIn(DeploymentSettings& settings);

    void poll();
    /// Answers the web requests alone.
    void pollTheWeb() {
        if (server_) server_->pollTheWeb();
    }
    /// The time of its own that its polls have taken (`ownTime`), which a timing of the client's own work leaves out.
    double pollMillis() const { return std::chrono::duration<double, std::milli>(polling_).count(); }
    /// As if it were killed: connections end, and nothing listens.
    void stop() { server_.reset(); }
    /// On the same ports, with what it had stored.
    void start();
    devserver::DevServer* operator->() { return &server_.value(); }
    const std::filesystem::path& folder() const { return folder_.path(); }

    /// Sets up or reads a player's state: `server.as(id, [](devserver::Context player) { ... })`.
    void as(devserver::Id playerId, const std::function<void(devserver::Context)>& work) {
        server_->transact(playerId, work);
    }

    template <class Push>
    void push(devserver::Id playerId, const Push& record) {
        as(playerId, [&](devserver::Context player) { player.push(record); });
    }
    void pushBytes(devserver::Id playerId, ByteArray body);

    /// Does this to the next request of that kind: `server.next<protocol::Upgrade>({.delaySeconds = 20})`.
    template <class Request>
    void next(devserver::Fault fault) {
        faults_.emplace(kindOf(Request::kOperation), fault);
    }

    /// Forgets the faults that no request has met yet.
    void forgetFaults() { faults_.clear(); }

    /// How many requests of that kind have arrived.
    template <class Request>
    int count() {
        return counts_[kindOf(Request::kOperation)];
    }

    /// What the requests of that kind carried, in the order they arrived.
    template <class Request>
    std::vector<Request> heard() {
        std::vector<Request> requests;
        for (ByteArray body : bodies_[kindOf(Request::kOperation)]) {
            body.setPosition(Request::kOperation.type ? 1 : 0);
            requests.push_back(protocol::decode<Request>(body));
        }
        return requests;
    }

    /// The players made from now on begin the beginners' guide at that step. Otherwise a test's players begin past it.
    void newPlayersMeetTheGuide(int step = devserver::kFirstGuideStep);

    /// Decides about each request that has no fault waiting for it, when set.
    std::function<devserver::Fault(ChannelIds)> otherwise;

private:
    using Kind = std::pair<ChannelIds, std::optional<int>>;

    static Kind kindOf(const protocol::Operation& operation) { return {operation.channel, operation.type}; }
    devserver::Fault interfere(ChannelIds channel, const ByteArray& body);

    const Clock& clock_;
    TempFolder folder_;
    /// Held while the test lives, so that no other test starts its server on them while this one is stopped.
    PortLease ports_;
    devserver::DevServer::Options options_{.dataFolder = folder_.path(),
                                           .newPlayers = {.guideIndex = devserver::kGuideOver}};
    std::optional<devserver::DevServer> server_;
    std::multimap<Kind, devserver::Fault> faults_;
    std::map<Kind, int> counts_;
    std::chrono::nanoseconds polling_{};
    std::map<Kind, std::vector<ByteArray>> bodies_;
};

}  // namespace morvask::test
