/*
 * Runs the development server inside the test and hooks into its requests. Construction starts it
 * on leased ports, and each start installs the hook again, because stopping destroys the server
 * object. The hook counts and keeps a request before choosing its fault, so a request made to fail
 * is still counted and heard.
 */
#include "support/test_server.h"

#include "devserver/activities/schedule.h"
#include "support/own_clock.h"

namespace morvask::test {
namespace {

constexpr int kPortTries = 50;

}  // namespace

TestServer::TestServer(const Clock& clock) : clock_{clock} {
    useBuiltTables();
    for (int attempt = 1;; ++attempt) {
        options_.gamePort = ports_.first();
        options_.httpPort = ports_.second();
        try {
            start();
            break;
        } catch (const std::exception&) {
            // Something on the machine other than a test has one of the two.
            if (attempt == kPortTries) throw;
            ports_ = PortLease{};
        }
    }
    as(0, [](devserver::Context world) {
        staggerSecondInstances(world, false);
        closeActivity(world, sidOf(ActivityKind::RapidDevelopment));
    });
}

void TestServer::describeIn(DeploymentSettings& settings) {
    settings.serverListHost = server_->httpAddress();
    settings.trustRootPem = server_->identity().certificatePem;
    settings.updateKeyPem = server_->identity().updateKeys.publicPem;
}

void TestServer::poll() {
    if (!server_) return;
    const auto start = ownTime();
    server_->poll();
    polling_ += ownTime() - start;
}

void TestServer::start() {
    server_.emplace(options_, clock_);
    // The ports in use go back into the options, so a start after a stop listens where clients
    // already look.
    options_.gamePort = server_->gamePort();
    options_.httpPort = server_->httpPort();
    server_->interfere = [this](ChannelIds channel, const ByteArray& body) { return interfere(channel, body); };
}

void TestServer::newPlayersMeetTheGuide(int step) {
    options_.newPlayers.guideIndex = server_->newPlayers.guideIndex = step;
}

void TestServer::pushBytes(devserver::Id playerId, ByteArray body) {
    as(playerId, [&](devserver::Context player) { player.transaction().pushes.push_back({playerId, body}); });
}

devserver::Fault TestServer::interfere(ChannelIds channel, const ByteArray& body) {
    std::vector<Kind> kinds{{channel, std::nullopt}};
    // A body that begins with 7 counts under its channel alone and under the channel with 7; an
    // empty one counts under the channel alone.
    if (body.size() > 0) kinds.emplace_back(channel, body.bytes().front());
    for (const Kind& kind : kinds) ++counts_[kind];
    bodies_[kinds.back()].push_back(body);
    for (const Kind& kind : kinds) {
        const auto [first, last] = faults_.equal_range(kind);
        // Faults for the whole channel come first. Extracting the node makes a fault strike once,
        // in the order added.
        if (first != last) return faults_.extract(first).mapped();
    }
    return otherwise ? otherwise(channel) : devserver::Fault{};
}

}  // namespace morvask::test
