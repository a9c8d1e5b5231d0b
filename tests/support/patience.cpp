/*
 * Measures a wait on another process by how far the system's starvation counters have grown since
 * it began. The two free functions parse one kernel file each, and the constructor notes their
 * readings along with the clock. The queries read the files again and subtract those first
 * readings. A `Patience` must be asked on the thread that made it, because the path in `kOwn`
 * names whichever thread opens it.
 */
#include "support/patience.h"

#include <fmt/format.h>

#include <algorithm>
#include <fstream>
#include <sstream>
#include <string_view>

namespace morvask::test {
namespace {

constexpr const char* kOwn = "/proc/thread-self/schedstat";
constexpr std::string_view kTotal = "total=";

}  // namespace

std::chrono::nanoseconds waitedForAProcessor(const std::string& schedstat) {
    std::ifstream in{schedstat};
    long long onProcessor = 0;
    long long waiting = 0;
    // A missing file or a line with fewer than two numbers counts as no wait; "900 300 7" gives
    // 300 ns.
    return in >> onProcessor >> waiting ? std::chrono::nanoseconds{waiting} : std::chrono::nanoseconds{0};
}

std::chrono::nanoseconds stalledForMemory(const std::string& pressure) {
    std::ifstream in{pressure};
    for (std::string line; std::getline(in, line);) {
        std::istringstream words{line};
        std::string kind;
        // The "some" line also has a total, but it counts stalls of single tasks while others ran,
        // so it must not be read here.
        if (!(words >> kind) || kind != "full") continue;
        for (std::string word; words >> word;) {
            if (!word.starts_with(kTotal)) continue;
            std::istringstream figure{word.substr(kTotal.size())};
            long long micros = 0;
            return figure >> micros && micros >= 0 ? std::chrono::microseconds{micros} : std::chrono::nanoseconds{0};
        }
    }
    return std::chrono::nanoseconds{0};
}

// The `test::` prefix is needed because member functions of the same names hide the free ones.
Patience::Patience(std::chrono::steady_clock::duration patience, int otherPid, std::string memoryPressure)
    : patience_{patience},
      other_{fmt::format("/proc/{}/schedstat", otherPid)},
      memoryPressure_{std::move(memoryPressure)},
      start_{std::chrono::steady_clock::now()},
      ownWait_{test::waitedForAProcessor(kOwn)},
      otherWait_{test::waitedForAProcessor(other_)},
      memoryStall_{test::stalledForMemory(memoryPressure_)} {}

// With a patience of 60 s, 100 s on the clock of which 50 s were starved count as 50 s, so the
// wait goes on; past 600 s it ends regardless.
bool Patience::isOver() const {
    // Only once the clock alone would have ended it are the waits read.
    return onTheClock() > patience_ && (counted() > patience_ || onTheClock() > 10 * patience_);
}

std::string Patience::told() const {
    const auto seconds = [](auto duration) { return std::chrono::duration<double>(duration).count(); };
    return fmt::format(
        "{:.0f} s on the clock, {:.0f} s of them waiting for a processor and {:.0f} s with the machine "
        "stalled for memory",
        seconds(onTheClock()), seconds(waitedForAProcessor()), seconds(stalledForMemory()));
}

std::chrono::nanoseconds Patience::waitedForAProcessor() const {
    // Once the other process's file is gone its reading is 0, so its difference is not positive
    // and the thread's own wait decides.
    return std::max(test::waitedForAProcessor(kOwn) - ownWait_, test::waitedForAProcessor(other_) - otherWait_);
}

std::chrono::nanoseconds Patience::stalledForMemory() const {
    return test::stalledForMemory(memoryPressure_) - memoryStall_;
}

std::chrono::steady_clock::duration Patience::starved() const {
    return std::max(waitedForAProcessor(), stalledForMemory());
}

}  // namespace morvask::test
