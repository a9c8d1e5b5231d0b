#pragma once

#include <chrono>
#include <string>

namespace morvask::test {

/// How long a thread has waited for a processor while it could have run, from the second figure of its scheduler
/// line (`/proc/thread-self/schedstat`, `/proc/PID/schedstat`); zero where the system does not tell.
std::chrono::nanoseconds waitedForAProcessor(const std::string& schedstat);

/// A wait on another process. It counts the clock's time less what the waiting thread or the other process's main
/// thread spent waiting for a processor: a machine that is starved stretches the wait, a process that hangs or waits
/// for an answer that never comes does not. Even a starved wait ends, at ten times the patience.
class Patience {
public:
    Patience(std::chrono::steady_clock::duration patience, int otherPid);

    /// The time that counts so far.
    std::chrono::steady_clock::duration counted() const { return onTheClock() - starved(); }
    bool isOver() const;

    /// What it waited, for a message.
    std::string told() const;

private:
    std::chrono::steady_clock::duration onTheClock() const { return std::chrono::steady_clock::now() - start_; }
    /// The two may wait at the same time: the longer wait alone is taken off.
    std::chrono::steady_clock::duration starved() const;

    std::chrono::steady_clock::duration patience_;
    std::string other_;
    std::chrono::steady_clock::time_point start_;
    std::chrono::nanoseconds ownWait_;
    std::chrono::nanoseconds otherWait_;
};

}  // namespace morvask::test
