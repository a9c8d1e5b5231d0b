#include <gmock/gmock.h>

#include "base/event_types.h"
#include "devserver/update/release.h"
#include "game/connection/net_detector.h"
#include "game/connection/net_manager.h"
#include "game/connection/return_to_login.h"
#include "game/guide_link.h"
#include "platform/phone/stand_in_store.h"
#include "protocol/login/login.h"
#include "services/language.h"
#include "support/game_test.h"

namespace morvask {
namespace {

using protocol::HeartBeat;
using protocol::LoginWithTourist;

struct Reconnection : test::GameTest {
    Reconnection() { watch(); }

    void watch() {
        NetDetector::get().start();
        NetManager::get().addEventListener(NET_START_CONNECT, this, [this] { ++attempts; });
        NetManager::get().addEventListener(NET_LOGIN_SUCC, this, [this] { ++logins; });
        ReturnToLogin::get().addEventListener(ReturnToLogin::EVT_SHOW_LOADING_SCENE, this, [this] { ++returns; });
    }

    int attempts = 0;
    int logins = 0;
    int returns = 0;
};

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

TEST_F(Reconnection, ADroppedSocketASilentServerAndARestartAreRepairedUnseen) {
    server->dropConnections();
    runFor(1);
    EXPECT_EQ(logins, 1);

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
    EXPECT_EQ(attempts, 5);
    EXPECT_EQ(returns, 0);
    EXPECT_FALSE(feedback.waitingText);
    EXPECT_TRUE(feedback.alerts.empty());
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
    server.next<LoginWithTourist>({.drop = true});
    server.next<LoginWithTourist>({.cut = true});
    server->dropConnections();
    runFor(19);
    EXPECT_EQ(attempts, 3);
    EXPECT_EQ(logins, 1);
}

TEST_F(Reconnection, StoppingCancelsTheRetry) {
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

    StandInStore::get().setOutcome(StandInStore::Outcome::Fail);
    server->dropConnections();
    runFor(3);
    EXPECT_EQ(attempts, 1);
    ASSERT_EQ(feedback.alerts.size(), 1U);
    EXPECT_EQ(feedback.alerts[0].text, Language::get("ug_netException_reloginTip"));
}

}  // namespace
}  // namespace morvask
