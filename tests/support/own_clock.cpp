#include "support/own_clock.h"

#include <fcntl.h>
#include <unistd.h>

#include <array>
#include <charconv>
#include <optional>

namespace morvask::test {
namespace {

/// The thread's scheduling figures: its time on a processor, then its time waiting for one, in nanoseconds.
class ScheduleFigures {
public:
    ScheduleFigures() : file_{::open("/proc/thread-self/schedstat", O_RDONLY | O_CLOEXEC)} {}
    ~ScheduleFigures() {
        if (file_ >= 0) ::close(file_);
    }
    ScheduleFigures(const ScheduleFigures&) = delete;
    ScheduleFigures& operator=(const ScheduleFigures&) = delete;

    std::optional<std::int64_t> waitedNanos() const {
        if (file_ < 0) return std::nullopt;
        std::array<char, 128> text{};
        const ssize_t got = ::pread(file_, text.data(), text.size() - 1, 0);
        if (got <= 0) return std::nullopt;
        const char* end = text.data() + got;
        std::int64_t running = 0;
        std::int64_t waiting = 0;
        auto [afterRunning, failed] = std::from_chars(text.data(), end, running);
        if (failed != std::errc{} || afterRunning == end || *afterRunning != ' ') return std::nullopt;
        if (std::from_chars(afterRunning + 1, end, waiting).ec != std::errc{}) return std::nullopt;
        return waiting;
    }

private:
    int file_;
};

const ScheduleFigures& figures() {
    thread_local const ScheduleFigures figures;
    return figures;
}

}  // namespace

std::chrono::nanoseconds ownTime() {
    // The clock is read between two equal readings of the waits: a wait that fell between the reading of the waits and
    // the clock's would otherwise be taken out of this reading's time, which does not hold it, and a later reading
    // would then come out earlier. The system adds a wait once the thread runs again, so a second look shows it.
    constexpr int kMostLooks = 8;
    std::optional<std::int64_t> waited = figures().waitedNanos();
    std::chrono::nanoseconds now{};
    for (int look = 0; look < kMostLooks; ++look) {
        now = std::chrono::steady_clock::now().time_since_epoch();
        const std::optional<std::int64_t> after = figures().waitedNanos();
        if (after == waited) break;
        waited = after;
    }
    return now - std::chrono::nanoseconds{waited.value_or(0)};
}

bool isOwnTimeKnown() {
    return figures().waitedNanos().has_value();
}

}  // namespace morvask::test
