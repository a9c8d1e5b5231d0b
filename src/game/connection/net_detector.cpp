/*
 * Repairs the connection as a state machine over phase_: from Watching through SdkLogin, if there
 * is a store, to Connecting, LoggingIn and back to Watching. A failed attempt passes through
 * countFailure into WaitingToRetry until the limit is reached. In Idle the events are ignored, so
 * the first connection, which the login view drives, is left alone until start is called.
 */
#include "game/connection/net_detector.h"

#include "base/log.h"
#include "game/connection/connection_texts.h"
#include "game/connection/net_manager.h"
#include "game/connection/return_to_login.h"
#include "game/feedback.h"
#include "game/guide_link.h"
#include "game/player/user_info_mgr.h"
#include "game/sdk/abstract_sdk_delegate.h"
#include "net/request_layer.h"
#include "net/socket_adapter.h"
#include "services/language.h"

namespace morvask {
namespace {

constexpr int kAboveGuide = 210;
constexpr int kAboveWaitingText = 201;

}  // namespace

// The phase is compared when the event arrives, not when the listener is added. The constructor
// can thus register everything once, and an event that belongs to an earlier phase has no effect.
template <class... Args, class F>
void NetDetector::during(Phase phase, EventDispatcher& source, const Event<Args...>& event, F handler) {
    listen(source, event, [this, phase, handler] {
        if (phase_ == phase) std::invoke(handler, this);
    });
}

NetDetector::NetDetector() {
    NetManager& net = NetManager::get();
    listen(net, NET_EXCEPTION_EVENT, &NetDetector::onClosed);
    during(Phase::Connecting, net, NET_CONNECT_FAIL, &NetDetector::countFailure);
    during(Phase::Connecting, net, NET_INIT_COMMUNICTION_COMPLETE, [](NetDetector* self) {
        self->phase_ = Phase::LoggingIn;
        NetManager::get().loginServer();
    });
    during(Phase::LoggingIn, net, NET_LOGIN_SUCC, &NetDetector::start);
    // A refused login is not tried again, whatever the count; only a lost, failed or unanswered
    // attempt is.
    during(Phase::LoggingIn, net, NET_LOGIN_FAIL, &NetDetector::giveUp);

    // A login that is unanswered or undecodable counts as a failed attempt, by way of the close.
    const auto abandon = [](NetDetector*) { NetManager::get().close(); };
    during(Phase::LoggingIn, CommonBroadcast::get(), EVT_TYPE_NET_TIME_OUT, abandon);
    during(Phase::LoggingIn, CommonBroadcast::get(), NET_DECODE_ERR, abandon);

    if (auto* sdk = SDK_Delegate()) {
        during(Phase::SdkLogin, *sdk, sdk->EVT_TYPE_LOGIN_SUCCESS, &NetDetector::connect);
        during(Phase::SdkLogin, *sdk, sdk->EVT_TYPE_LOGIN_FAILURE, &NetDetector::onSdkLoginFailure);
    }
}

void NetDetector::start() {
    // Clears what a repair has left behind, such as the waiting text, and makes the heartbeat
    // begin a fresh cycle.
    stop();
    phase_ = Phase::Watching;
    heartBeater_.startHeartBeatCheck();
}

void NetDetector::stop() {
    // From here on a close is no longer taken for a loss, so a caller that wants to disconnect for
    // good must call stop before it closes.
    phase_ = Phase::Idle;
    retry_.stop();
    heartBeater_.stop();
    if (std::exchange(isTipShown_, false)) Feedback::get().hideWaitingText();
}

// In the remaining phases a close needs no answer. One attempt also counts only once, because the
// first failure already moves the phase on to WaitingToRetry.
void NetDetector::onClosed() {
    if (phase_ == Phase::Watching) {
        onLost();
    } else if (phase_ == Phase::Connecting || phase_ == Phase::LoggingIn) {
        countFailure();
    }
}

void NetDetector::onLost() {
    stop();
    // While the guide runs there is no silent repair: the alert is placed above the guide and
    // closing it leads back to login.
    if (GuideLink::isRunning()) {
        Feedback::get().alert({.text = Language::get(texts::connection::kConnectionWasLostCode,
                                                     static_cast<int>(NetCode::NET_CODE_SOCKET_CLOSE)),
                               .onClosed = {this, &NetDetector::giveUp},
                               .aboveTopOrder = kAboveGuide});
        return;
    }
    UserInfoMgr::get().stopUpdateCheck();
    reconnectCount_ = 0;
    attempt();
}

void NetDetector::attempt() {
    logInfo("<NetDetector>: reconnecting, {} attempts have failed", reconnectCount_);
    auto* sdk = SDK_Delegate();
    if (!sdk) return connect();
    phase_ = Phase::SdkLogin;
    sdk->doLogin();
}

void NetDetector::connect() {
    NetManager::get().connect();
    // Set only after connect, which first closes any earlier connection; that close would
    // otherwise count as a failure of the new attempt.
    phase_ = Phase::Connecting;
}

void NetDetector::countFailure() {
    // The count starts at 0 for each loss. Failures 1 to 4 schedule another attempt one second
    // later, and the fifth gives up.
    if (++reconnectCount_ >= MAX_RECONNECT_COUNT) return giveUp();
    // A first attempt that works goes unnoticed; from the second on the player is told why nothing answers.
    if (!std::exchange(isTipShown_, true))
        Feedback::get().showWaitingText(Language::get(texts::connection::kReconnecting));
    phase_ = Phase::WaitingToRetry;
    retry_.timeOut({this, &NetDetector::attempt}, RECONNECT_DELAY_SEC);
}

void NetDetector::onSdkLoginFailure() {
    // Takes the waiting text away and leaves SdkLogin, so another failure event from the SDK opens
    // no second alert.
    stop();
    Feedback::get().alert({.text = Language::get(texts::connection::kDisconnectedFromServer),
                           .onClosed = {this, &NetDetector::giveUp},
                           .closesOnlyByButton = true,
                           .aboveTopOrder = kAboveWaitingText});
}

void NetDetector::giveUp() {
    logInfo("<NetDetector>: the connection cannot be restored");
    Back2LoginScenceCommand();
}

}  // namespace morvask
