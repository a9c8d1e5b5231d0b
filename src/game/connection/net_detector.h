#pragma once

#include "base/event.h"
#include "game/connection/heart_beater.h"

namespace morvask {

/// Repairs a lost connection without the player's help: it connects again and logs in silently, in a build with a
/// store after a new login to its SDK. When that fails, or the guide is running, the player returns to login.
/// The 360 build has none.
class NetDetector : public Manager<NetDetector> {
public:
    static constexpr int MAX_RECONNECT_COUNT = 5;
    static constexpr double RECONNECT_DELAY_SEC = 1;

    NetDetector();

    /// After a login: watches the connection and starts the heartbeat.
    void start();
    void stop();

private:
    enum class Phase { Idle, Watching, WaitingToRetry, SdkLogin, Connecting, LoggingIn };

    void onClosed();
    void onLost();
    void attempt();
    void connect();
    void countFailure();
    void onSdkLoginFailure();
    void giveUp();

    /// Calls `handler` for an event that comes in that phase.
    template <class... Args, class F>
    void during(Phase phase, EventDispatcher& source, const Event<Args...>& event, F handler);

    Phase phase_ = Phase::Idle;
    int reconnectCount_ = 0;
    bool isTipShown_ = false;
    Timer retry_;
    HeartBeater heartBeater_;
};

}  // namespace morvask
