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
    // The wait first: a wait that falls between the two readings then counts, rather than one that has not been.
    const std::chrono::nanoseconds waited{figures().waitedNanos().value_or(0)};
    const auto now = std::chrono::steady_clock::now().time_since_epoch();
    return std::chrono::duration_cast<std::chrono::nanoseconds>(now) - waited;
}

bool isOwnTimeKnown() {
    return figures().waitedNanos().has_value();
}

}  // namespace morvask::test
