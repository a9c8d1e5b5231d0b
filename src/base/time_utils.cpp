/*
 * Reads the clocks and derives the synchronised time as the steady clock plus an offset, so
 * setting the device's clock does not move it. The offset starts from the device's own time and is
 * replaced by `setSyncMillis`. The static functions need a living TimeUtils, because `get()`
 * throws without one.
 */
#include "base/time_utils.h"

#include <chrono>
#include <cmath>
#include <ctime>

namespace morvask {

Millis SystemClock::now() const {
    using namespace std::chrono;
    return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}

Millis SystemClock::steadyNow() const {
    // Unlike std::chrono::steady_clock, this one goes on while the device sleeps, as the server's time does.
    timespec time{};
    clock_gettime(CLOCK_BOOTTIME, &time);
    return Millis{time.tv_sec} * 1000 + time.tv_nsec / 1'000'000;
}

void ManualClock::advance(double seconds) {
    // Microseconds keep short steps from losing their fractions: a step of 1/60 s adds 16667,
    // where whole milliseconds would keep only 16 or 17.
    micros_ += std::llround(seconds * 1e6);
}

TimeUtils::TimeUtils(const Clock& clock) : clock_{clock}, syncOffset_{clock.now() - clock.steadyNow()} {}

Millis TimeUtils::getCurrentMillis() {
    return get().clock_.now();
}

Millis TimeUtils::getSyncMillis() {
    return get().clock_.steadyNow() + get().syncOffset_;
}

Millis TimeUtils::getSteadyMillis() {
    return get().clock_.steadyNow();
}

double TimeUtils::getSyncSeconds() {
    return static_cast<double>(getSyncMillis()) / 1000;
}

Seconds TimeUtils::getServerWallSeconds() {
    return static_cast<Seconds>(std::floor(getSyncSeconds())) + get().serverWallShift_;
}

void TimeUtils::setSyncMillis(Millis serverTime) {
    get().syncOffset_ = serverTime - get().clock_.steadyNow();
}

}  // namespace morvask
