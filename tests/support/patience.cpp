#include "support/patience.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>

namespace morvask::test {
namespace {

constexpr const char* kOwn = "/proc/thread-self/schedstat";

}  // namespace

std::chrono::nanoseconds waitedForAProcessor(const std::string& schedstat) {
    std::ifstream in{schedstat};
    long long onProcessor = 0;
    long long waiting = 0;
    return in >> onProcessor >> waiting ? std::chrono::nanoseconds{waiting} : std::chrono::nanoseconds{0};
}

Patience::Patience(std::chrono::steady_clock::duration patience, int otherPid)
    : patience_{patience},
      other_{fmt::format("/proc/{}/schedstat", otherPid)},
      start_{std::chrono::steady_clock::now()},
      ownWait_{waitedForAProcessor(kOwn)},
      otherWait_{waitedForAProcessor(other_)} {}

bool Patience::isOver() const {
    // Only once the clock alone would have ended it are the waits read.
    return onTheClock() > patience_ && (counted() > patience_ || onTheClock() > 10 * patience_);
}

std::string Patience::told() const {
    const auto seconds = [](auto duration) { return std::chrono::duration<double>(duration).count(); };
    return fmt::format("{:.0f} s on the clock, {:.0f} s of them waiting for a processor", seconds(onTheClock()),
                       seconds(starved()));
}

std::chrono::steady_clock::duration Patience::starved() const {
    return std::max(waitedForAProcessor(kOwn) - ownWait_, waitedForAProcessor(other_) - otherWait_);
}

}  // namespace morvask::test
