/*
 * Polls the server before the base rig's step each frame; the ways of passing time here build on
 * that step.
 */
#include "support/server_rig.h"

#include "game/player/user_info.h"

namespace morvask::test {

devserver::Id ServerRig::playerId() const {
    return UserInfo::get().id.number();
}

void ServerRig::change(devserver::Id id, const std::function<void(devserver::Player&)>& work) {
    server.as(id, [&](devserver::Context context) {
        devserver::Player player{context};
        work(player);
    });
}

void ServerRig::step() {
    if (endsTransfersBeforeFrames) endTransfers();
    server.poll();
    ServicesRig::step();
}

void ServerRig::sync() {
    constexpr int kFrames = 5;
    for (int i = 0; i < kFrames; ++i) step();
}

void ServerRig::skip(double seconds) {
    // The clock jumps over all but the last second; skip(0.5) jumps nothing yet still runs one
    // second.
    clock.advance(std::max(0.0, seconds - 1));
    runFor(1);
    sync();
}

void ServerRig::passTime(double seconds) {
    constexpr double kLongestStep = 30;
    // 70 seconds pass as skips of 30, 30 and 10.
    for (; seconds > 0; seconds -= kLongestStep) skip(std::min(seconds, kLongestStep));
}

}  // namespace morvask::test
