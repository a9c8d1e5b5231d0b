#pragma once

#include <chrono>
#include <string>

namespace morvask::test {

/// How long a thread has waited for a processor while it could have run, from the second figure of its scheduler
/// line (`/proc/thread-self/schedstat`, `/proc/PID/schedstat`); zero where the system does not tell.
std::chrono::nanoseconds waitedForAProcessor(const std::string& schedstat);

/// Where the system tells how long its tasks have stalled for memory.
inline constexpr const char* kMemoryPressure = "/proc/pressure/memory";

/// How long the whole machine has stalled for memory: the time in which every task that could run waited for memory
/// to be reclaimed or read back in, from the total of the "full" line of a pressure file (`kMemoryPressure`), in
/// microseconds there; zero where the system does not tell.
std::chrono::nanoseconds stalledForMemory(const std::string& pressure);

/// A wait on another process. It counts the clock's time less what the waiting thread or the other process's main
/// thread spent waiting for a processor, or the machine as a whole spent stalled for memory: a machine that is starved
/// stretches the wait, a process that hangs or waits for an answer that never comes does not. Even a starved wait
/// ends, at ten times the patience.
class Patience {
public:
    Patience(std::chrono::steady_clock::duration patience, int otherPid, std::string memoryPressure = kMemoryPressure);

    /// The time that counts so far.
    std::chrono::steady_clock::duration counted() const { return onTheClock() - starved(); }
    bool isOver() const;

    /// What it waited, for a message.
    std::string told() const;

private:
    std::chrono::steady_clock::duration onTheClock() const { return std::chrono::steady_clock::now() - start_; }
    std::chrono::nanoseconds waitedForAProcessor() const;
    std::chrono::nanoseconds stalledForMemory() const;
    /// The waits may overlap: the longest alone is taken off.
    std::chrono::steady_clock::duration starved() const;

    std::chrono::steady_clock::duration patience_;
    std::string other_;
    std::string memoryPressure_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::nanoseconds ownWait_;
    std::chrono::nanoseconds otherWait_;
    std::chrono::nanoseconds memoryStall_;
};

}  // namespace morvask::test
