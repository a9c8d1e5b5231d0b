/*
 * Keeps a loop of delay, ping and reply going on a single timer, which serves first as the gap and
 * then as the limit for the answer. With a gap of 5 seconds and a limit of 25, a silent connection
 * is closed about 30 seconds after its last reply.
 */
#include "game/connection/heart_beater.h"

#include "base/event_types.h"
#include "base/log.h"
#include "game/connection/net_manager.h"
#include "net/request.h"
#include "protocol/login/login.h"

namespace morvask {
namespace {

struct HeartBeatCommand : AbstractC2SCommand1<protocol::HeartBeat> {
    using C2SCommand::C2SCommand;
    static constexpr bool isBackground = true;
};

}  // namespace

HeartBeater::HeartBeater() {
    CommonBroadcast::get().addEventListener(APP_2_BACKGROUND, this, [this] {
        isResting_ = true;
        timer_.stop();
    });
    CommonBroadcast::get().addEventListener(APP_2_FOREGROUND, this, [this] {
        isResting_ = false;
        if (isStarted_) ping();
    });
}

void HeartBeater::startHeartBeatCheck() {
    // A repeated call leaves the timer alone, so it cannot postpone a ping or cancel a running
    // reply limit.
    if (!std::exchange(isStarted_, true)) delayNextPing();
}

void HeartBeater::stop() {
    isStarted_ = false;
    timer_.stop();
}

void HeartBeater::delayNextPing() {
    // A reply that comes while the app rests starts nothing: the foreground pings at once.
    if (isStarted_ && !isResting_) timer_.timeOut({this, &HeartBeater::ping}, HEART_BEAT_CHECK_INTERVAL_SEC);
}

void HeartBeater::ping() {
    timer_.timeOut({this, &HeartBeater::onTimeout}, TIMEOUT_SEC);
    exec(HeartBeatCommand(), {this, &HeartBeater::delayNextPing});
}

void HeartBeater::onTimeout() {
    logInfo("心跳包超时");
    // Clears isStarted_ before the close, so a reply that still arrives schedules no further ping.
    stop();
    NetManager::get().close();
    dispatchEvent(NET_PING_TIMEOUT);
}

}  // namespace morvask
