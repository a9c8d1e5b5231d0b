// The kill harness waits on another process with `Patience`: on a starved machine the time that either side spends
// waiting for a processor must not count, while a process that does not run because it hangs must still fail the wait.
// The starving is real: one processor is filled with spinning processes, and the side in question is held there.

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <sched.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <fstream>
#include <thread>
#include <vector>

#include "support/patience.h"

namespace morvask::test {
namespace {

using namespace std::chrono_literals;

constexpr auto kPatience = 200ms;
/// Spinning processes on the busy processor besides the one in question: it gets a sixteenth of it, so that even ten
/// patiences on the clock count less than one.
constexpr int kHogs = 15;

void pin(int pid, int core) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(core, &set);
    if (sched_setaffinity(pid, sizeof set, &set) != 0) throw std::runtime_error{"cannot hold a process to a processor"};
}

/// A process that spins, or sleeps, until it is killed; it dies with the test too.
class Child {
public:
    enum class Kind { Spins, Sleeps };

    Child(Kind kind, int core) : pid_{fork()} {
        if (pid_ < 0) throw std::runtime_error{"no child process"};
        if (pid_ == 0) {
            prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (kind == Kind::Sleeps) {
                for (;;) pause();
            }
            // A loop of atomic fences may run for ever.
            for (;;) std::atomic_signal_fence(std::memory_order_seq_cst);
        }
        if (kind == Kind::Spins) {
            pin(pid_, core);
        } else {
            awaitSleep();
        }
    }
    Child(const Child&) = delete;
    Child& operator=(const Child&) = delete;
    ~Child() {
        kill(pid_, SIGKILL);
        waitpid(pid_, nullptr, 0);
    }

    int pid() const { return pid_; }
    /// Stopped as a debugger stops it: it cannot run, and so waits for no processor.
    void stop() const {
        kill(pid_, SIGSTOP);
        int status = 0;
        waitpid(pid_, &status, WUNTRACED);
    }

    /// Until it has been on a processor again. The scheduler adds a wait to its figures only when the wait ends, so
    /// a process starved past all its turns would show less than it waited.
    void awaitItsTurn() const {
        const auto turns = [this] {
            std::ifstream in{fmt::format("/proc/{}/schedstat", pid_)};
            long long onProcessor = 0;
            long long waiting = 0;
            long long slices = 0;
            in >> onProcessor >> waiting >> slices;
            return slices;
        };
        for (const long long before = turns(); turns() == before;) std::this_thread::sleep_for(1ms);
    }

private:
    /// Until it has reached its sleep: before that it may still be waiting for a processor to get there.
    void awaitSleep() const {
        const std::string stat = fmt::format("/proc/{}/stat", pid_);
        for (;;) {
            std::ifstream in{stat};
            std::string pid;
            std::string name;
            char state = 0;
            if (in >> pid >> name >> state && state == 'S') return;
            std::this_thread::sleep_for(1ms);
        }
    }

    int pid_;
};

enum class Other { WaitsForAProcessor, Stopped, Sleeps };

struct Case {
    const char* what;
    Other other;
    /// The waiting thread itself runs on the busy processor.
    bool waitsThere;
    /// The clock's time that the wait runs, in patiences.
    double patiences;
    bool isOver;
};

constexpr Case kCases[]{
    {"the other process waits for a processor", Other::WaitsForAProcessor, false, 4, false},
    {"the other process is stopped on the same processor", Other::Stopped, false, 3, true},
    {"the waiting thread waits for a processor", Other::Sleeps, true, 4, false},
    {"a process that sleeps and is not answered", Other::Sleeps, false, 3, true},
    {"a starved wait still ends at ten patiences", Other::WaitsForAProcessor, false, 10.5, true},
};

// The cases run one after the other, as one test: another's spinning processes on the same processor would starve a
// case's own beyond what it means to show.
class PatienceTest : public testing::Test {
protected:
    void SetUp() override {
        if (!std::ifstream{"/proc/thread-self/schedstat"}) GTEST_SKIP() << "the system does not tell scheduler waits";
        cpu_set_t mine;
        sched_getaffinity(0, sizeof mine, &mine);
        for (int core = 0; core < CPU_SETSIZE; ++core) {
            if (!CPU_ISSET(core, &mine)) continue;
            if (busy < 0) {
                busy = core;
            } else {
                CPU_SET(core, &elsewhere);
            }
        }
        if (CPU_COUNT(&elsewhere) == 0) GTEST_SKIP() << "one processor only";
        saved = mine;
        // The test's own thread keeps off the busy processor, unless the case holds it there.
        sched_setaffinity(0, sizeof elsewhere, &elsewhere);
        for (int hog = 0; hog < kHogs; ++hog) hogs.push_back(std::make_unique<Child>(Child::Kind::Spins, busy));
    }
    void TearDown() override {
        hogs.clear();
        if (busy >= 0) sched_setaffinity(0, sizeof saved, &saved);
    }

    int busy = -1;
    cpu_set_t elsewhere{};
    cpu_set_t saved{};
    std::vector<std::unique_ptr<Child>> hogs;
};

TEST_F(PatienceTest, CountsAHangAndNotTheWaitForAProcessor) {
    for (const Case& test : kCases) {
        const Child other{test.other == Other::Sleeps ? Child::Kind::Sleeps : Child::Kind::Spins, busy};
        if (test.other == Other::Stopped) other.stop();
        const auto runs = std::chrono::duration_cast<std::chrono::steady_clock::duration>(kPatience * test.patiences);

        bool isOver = false;
        std::chrono::steady_clock::duration counted{};
        if (test.waitsThere) {
            // Waiting for a processor counts only while the thread could run: this one spins as it waits.
            std::thread{[&] {
                pin(0, busy);
                const Patience patience{kPatience, other.pid()};
                for (const auto end = std::chrono::steady_clock::now() + runs;
                     std::chrono::steady_clock::now() < end;) {
                }
                isOver = patience.isOver();
                counted = patience.counted();
            }}.join();
        } else {
            const Patience patience{kPatience, other.pid()};
            std::this_thread::sleep_for(runs);
            if (test.other == Other::WaitsForAProcessor) other.awaitItsTurn();
            isOver = patience.isOver();
            counted = patience.counted();
        }
        const auto millis = [](auto duration) {
            return std::chrono::duration_cast<std::chrono::milliseconds>(duration).count();
        };
        const std::string figures =
            fmt::format("{}: {} ms counted of {} ms on the clock", test.what, millis(counted), millis(runs));
        fmt::print("{}\n", figures);
        EXPECT_EQ(isOver, test.isOver) << figures;
    }
}

}  // namespace
}  // namespace morvask::test
