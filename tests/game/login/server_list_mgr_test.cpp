/*
 * Requests the server list from a test web host and checks the address asked for, the retry after
 * bad replies, the two kinds of update and the choice of the default server. `fetch` serves a
 * reply and asks for it; `dismiss` closes the newest alert, whose callback carries the flow on to
 * its next step. A test is therefore a chain of replies and closed alerts, in which the next page
 * must be in place before the alert that triggers its request is closed. `completions` tells
 * whether the flow reached its end.
 */
#include "game/login/server_list_mgr.h"

#include <gmock/gmock.h>

#include "base/crypto.h"
#include "devserver/update/package_builder.h"
#include "game/sdk/platform_codes.h"
#include "game/sdk/platform_embedded_in.h"
#include "services/cfg.h"
#include "services/data_storage.h"
#include "services/language.h"
#include "support/recorded_feedback.h"
#include "support/services_test.h"
#include "support/web_host.h"

namespace morvask::test {
namespace {

using testing::ElementsAre;

// Has no outer braces, so that a test can append further members; `fetch` adds the braces.
constexpr const char* kOneServer = R"("servers": [{"id": 1, "name": "One", "ip": "10.0.0.1", "port": 9, "state": 1}])";

class ServerListMgrTest : public ServicesTest {
protected:
    // The members below are initialised before this body runs, so `host` and `keys` can already be
    // used. The client gets the public key only; the package test signs with the private one.
    ServerListMgrTest() {
        settings.serverListHost = host.url();
        settings.stagingHost = host.url("/staging");
        settings.nativeUpdateUrl = "https://example.org/own";
        settings.updateKeyPem = keys.publicPem;
        startServices();
        servers.addEventListener(ServerListMgr::EVT_TYPE_GET_SERVER_LIST_COMPLETE, this, [this] { ++completions; });
    }

    void serve(const std::string& text) { host.pages["/action/servers_info"] = text; }

    void fetch(const std::string& members) {
        serve("{" + members + "}");
        servers.getServerListData();
        settle();
    }

    /// Closes the latest alert, which must say `text`.
    void dismiss(const std::string& text) {
        ASSERT_FALSE(feedback.alerts.empty());
        // Copied and removed before the callback runs, because closing an alert can raise the next
        // one. Popping afterwards would remove that new alert, and a reference into the list could
        // dangle.
        const auto alert = feedback.alerts.back();
        feedback.alerts.pop_back();
        EXPECT_EQ(alert.text, text);
        alert.onClosed(true);
        step();
        settle();
    }

    const crypto::SigningKeys keys = crypto::makeSigningKeys();
    WebHost host;
    RecordedFeedback feedback;
    ServerListMgr servers;
    int completions = 0;
};

TEST_F(ServerListMgrTest, TheAddressFollowsTheBuild) {
    const auto asked = [&](std::optional<SDKType> store) {
        restartAs(TargetPlatform::Android, store);
        const PlatformEmbeddedIn delegates;
        step();
        // The sign in the reply becomes the unique id, which is kept across the restarts that
        // follow.
        fetch(kOneServer + std::string{R"(, "sign": "device-7")"});
        return host.requests.back().target;
    };
    const std::string base = "/action/servers_info?version=1.0.0&sversion=4.0.11";
    settings.storeChannel = SDK1PlatformContrast::PLT_OPPO;

    // With no id kept yet the request asks for a sign; the same build asked again leaves that out.
    // The last three stores ask for one although an id is already kept.
    EXPECT_EQ(asked(std::nullopt), base + "&needsign=1");
    EXPECT_EQ(servers.getUniqueId(), "device-7");
    EXPECT_EQ(asked(std::nullopt), base);
    EXPECT_EQ(asked(SDKType::PLATFORM_360), base);
    EXPECT_EQ(asked(SDKType::PLATFORM_HUA_WEI), base + "&needsign=1");
    EXPECT_EQ(asked(SDKType::PLATFORM_UC), base + "&needsign=1&channel=2");
    EXPECT_EQ(asked(SDKType::PLATFORM_KESTRAND_1), base + "&needsign=1&channel=4");
    EXPECT_FALSE(log.contains("device-7"));

    // `fetch` fills only the ordinary page, so the staging address needs its own. Its reply has no
    // sign, and the id kept earlier must outlast it.
    host.pages["/staging/action/servers_info"] = "{}";
    DataStorage::putTestSwitchData({.isOpen = true});
    EXPECT_EQ(asked(std::nullopt), "/staging" + base);
    // The switch is closed again so that the setting is tested alone: both lead to the staging
    // host, but only the setting adds the `staging` parameter.
    DataStorage::putTestSwitchData({});
    settings.isStaging = true;
    EXPECT_EQ(asked(std::nullopt), "/staging" + base + "&staging=1");
    EXPECT_EQ(servers.getUniqueId(), "device-7");
}

TEST_F(ServerListMgrTest, EveryFailureOffersAnotherTry) {
    log.expectError("get server list failure, code=404");
    log.expectError("DecodeServerListErr");
    log.expectError("get server list is empty");
    servers.getServerListData();
    settle();

    // The first alert stems from the missing page and has its own text. `std::exchange` hands out
    // "ug3" once and the other key on each later turn.
    std::string complaint = "ug3";
    // The last names a port beyond the last, which the socket would have taken for another.
    for (const char* reply : {"<html>", "[]", "{}", R"({"servers": null})", R"({"servers": [{"id": "x"}]})",
                              R"({"servers": [{"id": 1, "name": "One", "ip": "10.0.0.1", "port": 70000}]})"}) {
        // This reply answers the retry that `dismiss` sets off, so the alert closed in a turn is
        // about the reply before it. The one for the last reply is still open after the loop.
        serve(reply);
        dismiss(Language::get(std::exchange(complaint, "ug_getServerListErr1")));
    }
    EXPECT_EQ(completions, 0);

    serve(fmt::format("{{{}}}", kOneServer));
    dismiss(Language::get(complaint));
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(servers.getServerData(1).ip, "10.0.0.1");
}

TEST_F(ServerListMgrTest, ANewerProgramEndsTheRoadAfterTheAnnouncement) {
    fetch(fmt::format(R"({}, "ann": "News", "version": 2, "cppUpdateUrl": "https://example.org/new")", kOneServer));
    EXPECT_EQ(feedback.alerts.size(), 1U);
    dismiss("News");
    dismiss(Language::get("ug_needUpdateCpp"));

    // A blank address counts as none: the second link opened is the one from the settings.
    fetch(fmt::format(R"({}, "version": "1.0.10", "cppUpdateUrl": " ")", kOneServer));
    dismiss(Language::get("ug_needUpdateCpp"));

    EXPECT_THAT(openedLinks, ElementsAre("https://example.org/new", "https://example.org/own"));
    EXPECT_TRUE(servers.getServerList().empty());
    EXPECT_EQ(completions, 0);
}

TEST_F(ServerListMgrTest, PackagesInstallBeneathTheAnnouncement) {
    bool hasStarted = false;
    servers.addEventListener(ServerListMgr::EVT_TYPE_UPDATE_START, this, [&] { hasStarted = true; });
    fetch(fmt::format(R"({}, "ann": "News", "version": "1.0.0.0", "update": [{{"url": "{}", "sversion": "5.0"}}])",
                      kOneServer, host.url("/package")));
    EXPECT_TRUE(hasStarted);

    // No package is served at first, which gives the network error. The retry gets bytes that are
    // no signed package, and the one after that a proper package.
    host.pages["/package"] = "forged";
    dismiss(Language::get("ug_updatingNetworkErr"));
    EXPECT_EQ(completions, 0);
    host.pages["/package"] = devserver::buildPackage({{"res/a", "new"}}, "5.0", keys.privatePem);
    dismiss(Language::get("ug_updatingUncompressErr"));

    EXPECT_EQ(completions, 1);
    EXPECT_EQ(CFG::get().getVersion(), "5.0");
    // The announcement was raised first and lies beneath the update's alerts, so it is closed
    // last, when the flow has already completed.
    dismiss("News");
}

TEST_F(ServerListMgrTest, TheDefaultIsTheFirstRecommendedOrElseTheNewest) {
    // An unknown id such as 99 yields the default. Servers 3 and 4 both have state 1, and the one
    // listed first wins over 5, which has the highest id.
    servers.serverListHandler({.serverList = {{.id = 5, .state = 2}, {.id = 3, .state = 1}, {.id = 4, .state = 1}}});
    EXPECT_EQ(servers.getServerData(5).id, 5);
    EXPECT_EQ(servers.getServerData(99).id, 3);

    // None has state 1 here, so the highest id wins wherever it stands. The empty list that
    // follows leaves the earlier one in place.
    servers.serverListHandler({.serverList = {{.id = 7, .state = 2}, {.id = 9, .state = 2}, {.id = 8, .state = 2}}});
    servers.serverListHandler({});
    EXPECT_EQ(servers.getDefaultServerData().id, 9);
}

}  // namespace
}  // namespace morvask::test
