/*
 * Tests how the client notices a lost or silent server, logs in again by itself, and at what point
 * it gives up and returns to the login. The fixture starts NetDetector and counts the connects,
 * logins and returns it hears of; a test then spoils the socket, a reply or the whole server,
 * moves the clock with runFor and reads the counters. The durations are part of what is tested, so
 * a changed timeout or retry delay in the client shifts the expected counts.
 */
#include <gmock/gmock.h>

#include "base/event_types.h"
#include "devserver/update/release.h"
#include "game/buildings/building_requests.h"
#include "game/buildings/buildings_info_mgr.h"
#include "game/connection/net_detector.h"
#include "game/connection/net_manager.h"
#include "game/connection/return_to_login.h"
#include "game/guide_link.h"
#include "game/login/login_requests.h"
#include "game/login/server_list_mgr.h"
#include "platform/phone/stand_in_store.h"
#include "protocol/login/login.h"
#include "rules/buildings/locations.h"
#include "services/language.h"
#include "support/city_test.h"
#include "support/web_host.h"

namespace morvask {
namespace {

using protocol::HeartBeat;
using protocol::LoginWithTourist;

struct Reconnection : test::CityTest {
    Reconnection() { watch(); }

    // Has to be called again after restart(), which the listeners do not outlast. A login made
    // between the two goes uncounted.
    void watch() {
        NetDetector::get().start();
        NetManager::get().addEventListener(NET_START_CONNECT, this, [this] { ++attempts; });
        NetManager::get().addEventListener(NET_LOGIN_SUCC, this, [this] { ++logins; });
        ReturnToLogin::get().addEventListener(ReturnToLogin::EVT_SHOW_LOADING_SCENE, this, [this] { ++returns; });
    }

    /// A client that has just started holds nothing left over from before.
    void expectMirrorOfANewRun(const std::string& deviceName = "device") {
        test::waitForQuiet(*this);
        const test::Mirror kept = test::Mirror::take();
        restart();
        login(deviceName);
        EXPECT_THAT(kept.differencesTo(test::Mirror::take(), {}), testing::IsEmpty());
        watch();
    }

    static const BuildingInfo& commandCentre() {
        return *BuildingsInfoMgr::get().getBuilding(fixedBldLocation::center);
    }

    // Running totals for the whole test. The login the fixture begins with is not among them, so
    // the first repaired loss makes logins 1.
    int attempts = 0;
    int logins = 0;
    int returns = 0;
};

// In 11 seconds beats leave at 5 and 10. The background adds none, and coming back sends the third
// at once instead of up to five seconds later.
TEST_F(Reconnection, HeartbeatsLeaveEveryFiveSecondsAndRestInTheBackground) {
    runFor(11);
    EXPECT_EQ(server.count<HeartBeat>(), 2);
    CommonBroadcast::get().dispatchEvent(APP_2_BACKGROUND);
    runFor(30);
    CommonBroadcast::get().dispatchEvent(APP_2_FOREGROUND);
    sync();
    EXPECT_EQ(server.count<HeartBeat>(), 3);

    NetDetector::get().stop();
    CommonBroadcast::get().dispatchEvent(APP_2_FOREGROUND);
    runFor(30);
    EXPECT_EQ(server.count<HeartBeat>(), 3);
    EXPECT_EQ(attempts, 0);
}

// The beat leaves at 5 seconds and its answer lands at 7, when the game is already in the
// background; that answer must not set off the next beat. Back in front, one leaves at once and
// another five seconds later, which makes 3.
TEST_F(Reconnection, AHeartbeatAnsweredInTheBackgroundSendsNoOther) {
    server.next<HeartBeat>({.delaySeconds = 2});
    runFor(5.5);
    CommonBroadcast::get().dispatchEvent(APP_2_BACKGROUND);
    runFor(60);
    EXPECT_EQ(server.count<HeartBeat>(), 1);
    EXPECT_EQ(attempts, 0);
    CommonBroadcast::get().dispatchEvent(APP_2_FOREGROUND);
    runFor(6);
    EXPECT_EQ(server.count<HeartBeat>(), 3);
}

TEST_F(Reconnection, ADroppedSocketASilentServerAndARestartAreRepairedUnseen) {
    server->dropConnections();
    runFor(1);
    EXPECT_EQ(logins, 1);

    // The socket stays open here, so only the missing answer tells of the loss. Counted from this
    // line, the new login comes after more than 28 seconds and within 31.
    server.next<HeartBeat>({.drop = true});
    runFor(28);
    EXPECT_EQ(logins, 1);
    runFor(3);
    EXPECT_EQ(logins, 2);

    server.stop();
    runFor(1.5);
    EXPECT_EQ(feedback.waitingText, Language::get("ug15"));
    server.start();
    runFor(1.5);
    EXPECT_EQ(logins, 3);
    // Five attempts for three logins mean that two failed, which is short of the five failures
    // that end in a return to the login.
    EXPECT_EQ(attempts, 5);
    EXPECT_EQ(returns, 0);
    EXPECT_FALSE(feedback.waitingText);
    EXPECT_TRUE(feedback.alerts.empty());
}

TEST_F(Reconnection, TheMirrorCatchesUpWithWhatHappenedDuringAnOutage) {
    // The silent server needs no action of its own: the upgrade's reply, held back below for 600
    // seconds, already is the silence.
    const std::pair<const char*, std::function<void()>> outages[] = {
        {"dropped socket", [&] { server->dropConnections(); }},
        {"silent server", [] {}},
        {"restart",
         [&] {
             server.stop();
             runFor(1.5);
             server.start();
         }},
    };
    // The city lives on at the server from round to round, so the level climbs from 1 to 2, 3 and
    // 4.
    int commandCentreLevel = 1;
    for (const auto& [name, outage] : outages) {
        SCOPED_TRACE(name);
        // The server carries out an upgrade, but neither its reply nor anything after it gets through.
        server.next<UpgradeImmediatelyCommand::Request>({.delaySeconds = 600});
        change(enrich);
        exec(UpgradeImmediatelyCommand{commandCentre()});
        sync();
        EXPECT_EQ(commandCentre().level, commandCentreLevel);

        outage();
        // The copy in before is made after the outage was caused, while logins is read afresh at
        // each check, so the wait ends with the next login.
        runUntil([&, before = logins] { return logins > before; });
        sync();
        EXPECT_EQ(commandCentre().level, ++commandCentreLevel);
        EXPECT_FALSE(RequestLayer::get().isMasked());
        expectMirrorOfANewRun();
    }
}

TEST_F(Reconnection, NothingOfOneAccountOutlastsTheLoginOfAnother) {
    NetDetector::get().stop();
    given([](devserver::Player& player) {
        enrich(player);
        protocol::AwardData award{.props = {{1, 5}}, .aircrafts = {{2, 5}}};
        // Each value is a pointer to a member of AwardData, so the loop fills every listed count
        // without naming it.
        for (const protocol::AwardCount& count : protocol::kAwardCounts) award.*count.value = 100;
        player.grant(award);
    });
    run(UpgradeCommand{commandCentre(), false});
    Back2LoginScenceCommand();
    sync();
    login("another device");
    expectMirrorOfANewRun("another device");
}

TEST_F(Reconnection, AServerThatNeverSendsItsKeyCountsAsOneFailure) {
    test::WebHost mute;
    mute.isSilent = true;
    const std::string address = mute.hostAndPort();
    ServerListMgr::get().serverListHandler(
        {.serverList = {{.id = 1, .ip = "127.0.0.1", .port = std::stoi(address.substr(address.find(':') + 1))}}});
    server->dropConnections();
    // The first attempt is still the only one after 15.5 seconds, and by 32.5 seconds there are
    // three. Each silence is one failure, so the limit of five is not reached.
    runFor(15.5);
    EXPECT_EQ(attempts, 1);
    runFor(17);
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(returns, 0);
}

TEST_F(Reconnection, ASilentLoginUsesTheAccountAsItIsNow) {
    const devserver::Id player = playerId();
    auto expectSamePlayerAgain = [&, expected = 0]() mutable {
        server->dropConnections();
        runFor(1);
        EXPECT_EQ(logins, ++expected);
        EXPECT_EQ(playerId(), player);
    };
    run(BindingAccountCommand{{"ann@example.org", "first"}});
    expectSamePlayerAgain();
    run(ChangePasswordCommand{{"first", "second"}});
    run(BindingAccountCommand{{"refused@example.org", "third"}});
    expectSamePlayerAgain();
}

// A refusal is final: one attempt and one return, where a stopped server gets five attempts within
// the same 10 seconds.
TEST_F(Reconnection, ARefusedLoginIsNotTriedAgain) {
    NetManager::get().init({.uid = "", .isTourist = true, .serverId = 1});
    server->dropConnections();
    runFor(10);
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(returns, 1);
}

TEST_F(Reconnection, TheFifthFailureReturnsToLoginOnce) {
    server.stop();
    runFor(10);
    EXPECT_EQ(attempts, 5);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(feedback.waitingText);
}

TEST_F(Reconnection, ALoginThatIsUnansweredOrUndecodableCountsAsAFailure) {
    log.expectError("channel=1001");
    // The two faults are used up in order: the first login gets no answer, the second a cut one,
    // and the third goes through.
    server.next<LoginWithTourist>({.drop = true});
    server.next<LoginWithTourist>({.cut = true});
    server->dropConnections();
    runFor(19);
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(logins, 1);
}

TEST_F(Reconnection, StoppingCancelsTheRetry) {
    // Half a second is enough for one attempt to fail and leave a retry waiting. Without stop()
    // there would be five attempts within 10 seconds.
    server.stop();
    runFor(0.5);
    NetDetector::get().stop();
    runFor(10);
    EXPECT_EQ(attempts, 1);
}

TEST_F(Reconnection, AnOutdatedClientReturnsToLoginOnce) {
    server.as(0, [](devserver::Context world) { devserver::publishPackage(world, "4.1", "unused"); });
    server->dropConnections();
    runFor(10);
    EXPECT_EQ(attempts, 1);
    EXPECT_EQ(logins, 0);
    EXPECT_EQ(returns, 1);
}

TEST_F(Reconnection, ALoginElsewhereAlertsAndThenReturnsToLogin) {
    const test::Peer elsewhere{*this, server, "device"};
    runFor(3);
    ASSERT_EQ(feedback.alerts.size(), 1U);
    EXPECT_EQ(feedback.alerts[0].text, Language::get("ug23"));
    EXPECT_EQ(attempts + returns, 0);
    feedback.alerts[0].onClosed(true);
    sync();
    EXPECT_EQ(returns, 1);
}

TEST_F(Reconnection, DuringTheGuideALossAlertsAndResetsTheGuide) {
    // Nothing hands this guide over, so constructing it is what puts it in place, and it must live
    // until the alert is closed.
    struct Guide : GuideLink {
        bool isGuide() const override { return isOn; }
        void init(int) override {}
        void hideHollowMask() override {}
        void reset() override { isOn = false; }
        bool isOn = true;
    } guide;
    server->dropConnections();
    runFor(3);
    ASSERT_EQ(feedback.alerts.size(), 1U);
    feedback.alerts[0].onClosed(false);
    sync();
    EXPECT_EQ(attempts, 0);
    EXPECT_EQ(returns, 1);
    EXPECT_FALSE(guide.isOn);
}

TEST_F(Reconnection, AStoreBuildLogsInToItsSdkFirst) {
    settings.platform = TargetPlatform::Android;
    settings.store = SDKType::PLATFORM_UC;
    restart();
    login();
    watch();
    server->dropConnections();
    runFor(3);
    EXPECT_EQ(logins, 1);

    // With the SDK's login failing, the client does not get as far as connecting, so attempts
    // stays at the 1 of the first loss.
    StandInStore::get().setOutcome(StandInStore::Outcome::Fail);
    server->dropConnections();
    runFor(3);
    EXPECT_EQ(attempts, 1);
    ASSERT_EQ(feedback.alerts.size(), 1U);
    EXPECT_EQ(feedback.alerts[0].text, Language::get("ug_netException_reloginTip"));
}

}  // namespace
}  // namespace morvask
