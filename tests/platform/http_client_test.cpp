/*
 * Sends requests through HttpClient to a local WebHost and records which callback comes back, as
 * text or as a failure code. Delivery needs the rig to be pumped with step() or settle(), so a
 * request and its outcome are separate stages in these tests. The remaining tests cover a request
 * whose owner dies and the certificate check for HTTPS.
 */
#include "platform/http_client.h"

#include <gmock/gmock.h>

#include "devserver/update/release.h"
#include "support/game_test.h"
#include "support/web_host.h"

namespace morvask::test {
namespace {

using testing::ElementsAre;

class HttpClientTest : public testing::Test, public GameRig {
protected:
    /// The text, or the failure code, of each callback that came.
    std::vector<std::string> fetch(HttpRequest request) {
        // Both callbacks fill one list, so a missing or doubled callback shows up as a wrong
        // element count.
        std::vector<std::string> results;
        request.onText = {this, [&](const std::string& text) { results.push_back(text); }};
        request.onFailure = {this, [&](int code) { results.push_back(std::to_string(code)); }};
        HttpClient::get().send(std::move(request));
        // Nothing may be called back from inside send(); results arrive while settle() runs.
        EXPECT_TRUE(results.empty());
        settle();
        return results;
    }

    WebHost host;
};

TEST_F(HttpClientTest, EveryRequestEndsWithOneCallback) {
    host.pages["/a"] = "hello";
    // The temporary host is gone at the end of this statement, which leaves an address where
    // nobody listens.
    const std::string deadEnd = WebHost{}.url("/a");

    EXPECT_THAT(fetch({.url = host.url("/a"), .jsonBody = "{}"}), ElementsAre("hello"));
    EXPECT_EQ(host.requests.back().body, "{}");
    EXPECT_THAT(fetch({.url = host.url("/b")}), ElementsAre("404"));
    // "hello" has five bytes, one more than allowed, so the request fails instead of delivering a
    // shortened text.
    EXPECT_THAT(fetch({.url = host.url("/a"), .largestBody = 4}), ElementsAre("23"));
    EXPECT_THAT(fetch({.url = deadEnd}), ElementsAre("7"));
    EXPECT_THAT(fetch({.url = "file:///etc/passwd"}), ElementsAre("1"));
    host.isSilent = true;
    EXPECT_THAT(fetch({.url = host.url("/a"), .readTimeOutSec = 1}), ElementsAre("28"));
}

TEST_F(HttpClientTest, ARequestIsAbandonedWithItsOwner) {
    host.isSilent = true;
    {
        // The silent host keeps the request pending until caller is destroyed at the closing
        // brace. After that no failure may be reported, and the client must drop the request, not
        // just its callback.
        Owner caller;
        HttpClient::get().send({.url = host.url("/a"), .onFailure = {&caller, [] { FAIL(); }}});
        step();
    }
    step();
    EXPECT_FALSE(HttpClient::get().isBusy());
}

TEST_F(HttpClientTest, HttpsRefusesAServerThatItCannotVerify) {
    // The game port speaks TLS but no HTTP: with its certificate trusted, the request fails only after the handshake.
    std::string url;
    server.as(0, [&](devserver::Context world) {
        url = fmt::format("https://127.0.0.1:{}/", world.state<devserver::Addresses>().gamePort);
    });
    const std::string notVerified = "60";
    // The handshake succeeded if the failure is anything but 60, so the exact code is left open.
    EXPECT_THAT(fetch({.url = url, .readTimeOutSec = 1}), ElementsAre(testing::Ne(notVerified)));

    // Without the trust root the same address must fail with 60, which ties the difference to the
    // certificate.
    settings.trustRootPem.clear();
    restart();
    EXPECT_THAT(fetch({.url = url}), ElementsAre(notVerified));
}

}  // namespace
}  // namespace morvask::test
