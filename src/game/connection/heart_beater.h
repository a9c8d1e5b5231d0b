#pragma once

#include "base/event.h"
#include "base/scheduler.h"

namespace morvask {

inline constexpr Event<> NET_PING_TIMEOUT{"net_ping_timeout"};

/// Proves that the connection is alive, and closes it when it is not. It rests while the app is in the background.
class HeartBeater : public Owner, public EventDispatcher {
public:
    static constexpr double TIMEOUT_SEC = 25;
    static constexpr double HEART_BEAT_CHECK_INTERVAL_SEC = 5;

    HeartBeater();

    /// Does nothing while it runs.
    void startHeartBeatCheck();
    void stop();

private:
    void delayNextPing();
    void ping();
    void onTimeout();

    bool isStarted_ = false;
    /// The app is in the background.
    bool isResting_ = false;
    /// The delay before a heartbeat, then the wait for its reply.
    Timer timer_;
};

}  // namespace morvask
