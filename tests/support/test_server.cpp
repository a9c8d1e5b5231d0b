#include "support/test_server.h"

#include "devserver/activities/schedule.h"

namespace morvask::test {

TestServer::TestServer(const Clock& clock) : clock_{clock} {
    useBuiltTables();
    start();
    as(0, [](devserver::Context world) { closeActivity(world, sidOf(ActivityKind::RapidDevelopment)); });
}

void TestServer::describeIn(DeploymentSettings& settings) {
    settings.serverListHost = server_->httpAddress();
    settings.trustRootPem = server_->identity().certificatePem;
    settings.updateKeyPem = server_->identity().updateKeys.publicPem;
}

void TestServer::poll() {
    if (server_) server_->poll();
}

void TestServer::start() {
    server_.emplace(options_, clock_);
    options_.gamePort = server_->gamePort();
    options_.httpPort = server_->httpPort();
    server_->interfere = [this](ChannelIds channel, const ByteArray& body) { return interfere(channel, body); };
}

void TestServer::pushBytes(devserver::Id playerId, ByteArray body) {
    as(playerId, [&](devserver::Context player) { player.transaction().pushes.push_back({playerId, body}); });
}

devserver::Fault TestServer::interfere(ChannelIds channel, const ByteArray& body) {
    std::vector<Kind> kinds{{channel, std::nullopt}};
    if (body.size() > 0) kinds.emplace_back(channel, body.bytes().front());
    for (const Kind& kind : kinds) ++counts_[kind];
    for (const Kind& kind : kinds) {
        const auto [first, last] = faults_.equal_range(kind);
        if (first != last) return faults_.extract(first).mapped();
    }
    return otherwise ? otherwise() : devserver::Fault{};
}

}  // namespace morvask::test
