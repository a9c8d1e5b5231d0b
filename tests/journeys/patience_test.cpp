// The kill harness waits on another process with `Patience`: on a starved machine the time that either side spends
// waiting for a processor, or that the whole machine stalls for memory, must not count, while a process that does not
// run because it hangs must still fail the wait. The starving of a processor is real: one processor is filled with
// spinning processes, and the side in question is held there. A stall for memory is told in a pressure file of the
// system's form, as filling the machine's memory would stall every other program on it too.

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

#include "support/folders.h"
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

/// A pressure file of the system's form, with the totals of a machine that has run a while, which the test raises.
class MemoryPressure {
public:
    MemoryPressure() { write(); }

    std::string path() const { return folder_.path() / "memory"; }
    /// Every task that could run stalled for that long, or only some of them while others ran.
    void stall(std::chrono::microseconds full, std::chrono::microseconds someOnly) {
        full_ += full;
        some_ += full + someOnly;
        write();
    }

private:
    void write() const {
        std::ofstream{path()} << fmt::format(
            "some avg10=0.00 avg60=0.00 avg300=0.00 total={}\nfull avg10=0.00 avg60=0.00 avg300=0.00 total={}\n",
            some_.count(), full_.count());
    }

    TempFolder folder_;
    std::chrono::microseconds some_{237416653};
    std::chrono::microseconds full_{225383406};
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
    /// The machine does not stall for memory meanwhile.
    MemoryPressure memory;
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
                const Patience patience{kPatience, other.pid(), memory.path()};
                for (const auto end = std::chrono::steady_clock::now() + runs;
                     std::chrono::steady_clock::now() < end;) {
                }
                isOver = patience.isOver();
                counted = patience.counted();
            }}.join();
        } else {
            const Patience patience{kPatience, other.pid(), memory.path()};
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

TEST(MemoryStall, IsReadFromTheFullLineOfThePressureFile) {
    const TempFolder folder;
    const auto file = [&](std::string_view name, std::string_view text) {
        const std::string path = folder.path() / name;
        std::ofstream{path} << text;
        return path;
    };
    EXPECT_EQ(stalledForMemory(file("both",
                                    "some avg10=1.50 avg60=0.40 avg300=0.10 total=2500\n"
                                    "full avg10=1.20 avg60=0.30 avg300=0.10 total=2000\n")),
              2000us);
    EXPECT_EQ(stalledForMemory(file("some alone", "some avg10=1.50 avg60=0.40 avg300=0.10 total=2500\n")), 0us);
    EXPECT_EQ(stalledForMemory(file("garbled", "full avg10=1.20 total=many\n")), 0us);
    EXPECT_EQ(stalledForMemory((folder.path() / "none").string()), 0us);
}

struct StallCase {
    const char* what;
    /// The clock's time that the wait runs, in patiences.
    double patiences;
    /// How long, in patiences, every task that could run stalled for memory meanwhile, and how long only some did.
    double full;
    double someOnly;
    bool isOver;
};

constexpr StallCase kStalls[]{
    {"the machine stalls for memory", 3, 2.5, 0, false},
    {"some tasks stall for memory while others run", 3, 0, 2.5, true},
    {"a process that sleeps and is not answered on a machine that does not stall", 3, 0, 0, true},
    {"a wait stalled for memory still ends at ten patiences", 10.5, 10.5, 0, true},
};

TEST(MemoryStall, CountsAHangAndNotAStallOfTheWholeMachine) {
    for (const StallCase& test : kStalls) {
        const Child other{Child::Kind::Sleeps, 0};
        MemoryPressure memory;
        const Patience patience{kPatience, other.pid(), memory.path()};
        std::this_thread::sleep_for(kPatience * test.patiences);
        const auto micros = [](double patiences) {
            return std::chrono::duration_cast<std::chrono::microseconds>(kPatience * patiences);
        };
        memory.stall(micros(test.full), micros(test.someOnly));
        EXPECT_EQ(patience.isOver(), test.isOver) << test.what << ": " << patience.told();
    }
}

}  // namespace
}  // namespace morvask::test
