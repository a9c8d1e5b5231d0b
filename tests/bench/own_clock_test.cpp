#include "support/own_clock.h"

#include <gtest/gtest.h>
#include <pthread.h>
#include <sched.h>

#include <atomic>
#include <ctime>
#include <thread>
#include <vector>

namespace morvask::test {
namespace {

using std::chrono::milliseconds;
using std::chrono::nanoseconds;
using Steady = std::chrono::steady_clock;

/// Keeps the calling thread to one processor.
bool pinToProcessor(int processor) {
    cpu_set_t set;
    CPU_ZERO(&set);
    CPU_SET(processor, &set);
    return pthread_setaffinity_np(pthread_self(), sizeof set, &set) == 0;
}

/// The processor time that the calling thread has used.
nanoseconds threadTime() {
    timespec time{};
    clock_gettime(CLOCK_THREAD_CPUTIME_ID, &time);
    return std::chrono::seconds{time.tv_sec} + nanoseconds{time.tv_nsec};
}

// Two other threads spinning on the same processor hold it for about two thirds of the while: the steady clock counts
// that, the own time leaves it out and keeps to the processor time that the thread used. A sleep counts as it is.
TEST(OwnClock, LeavesOutTheWaitForAProcessorAndKeepsASleep) {
    if (!isOwnTimeKnown()) GTEST_SKIP() << "the system does not tell a thread's waits for a processor";
    const int processor = sched_getcpu();
    ASSERT_TRUE(pinToProcessor(processor));
    std::atomic<bool> isDone{false};
    std::vector<std::thread> rivals;
    for (int i = 0; i < 2; ++i) {
        rivals.emplace_back([&] {
            pinToProcessor(processor);
            while (!isDone) {
            }
        });
    }

    constexpr milliseconds kWork{150};
    const auto steadyStart = Steady::now();
    const nanoseconds threadStart = threadTime();
    const nanoseconds ownStart = ownTime();
    while (ownTime() - ownStart < kWork) {
    }
    const nanoseconds own = ownTime() - ownStart;
    const nanoseconds used = threadTime() - threadStart;
    const auto steady = Steady::now() - steadyStart;
    isDone = true;
    for (std::thread& rival : rivals) rival.join();
    EXPECT_GT(steady, 2 * own) << "the rivals held the processor";
    EXPECT_NEAR(std::chrono::duration<double>(own).count(), std::chrono::duration<double>(used).count(),
                0.2 * std::chrono::duration<double>(kWork).count());

    constexpr milliseconds kSleep{50};
    const nanoseconds beforeSleep = ownTime();
    std::this_thread::sleep_for(kSleep);
    EXPECT_GE(ownTime() - beforeSleep, kSleep);
}

// A rival on the same processor takes it from the thread again and again, at any point of a reading: one reading is
// never less than the reading before it, as a wait that falls between its two looks counts once, and only once it is
// over.
TEST(OwnClock, NeverRunsBackwardsWhileTheProcessorIsTakenAway) {
    if (!isOwnTimeKnown()) GTEST_SKIP() << "the system does not tell a thread's waits for a processor";
    const int processor = sched_getcpu();
    ASSERT_TRUE(pinToProcessor(processor));
    std::atomic<bool> isDone{false};
    std::thread rival{[&] {
        pinToProcessor(processor);
        while (!isDone) {
        }
    }};

    constexpr milliseconds kWhile{300};
    const auto end = Steady::now() + kWhile;
    nanoseconds last = ownTime();
    nanoseconds mostBackwards{0};
    while (Steady::now() < end) {
        const nanoseconds now = ownTime();
        mostBackwards = std::max(mostBackwards, last - now);
        last = now;
    }
    isDone = true;
    rival.join();
    EXPECT_EQ(mostBackwards, nanoseconds{0});
}

}  // namespace
}  // namespace morvask::test
