#pragma once

#include <cstdint>
#include <map>

#include "base/callback.h"
#include "base/singleton.h"

namespace morvask {

/// The frame loop's fixed step.
inline constexpr int kFramesPerSecond = 60;
inline constexpr double kFrameSeconds = 1.0 / kFramesPerSecond;

using TimerId = std::uint64_t;

/// The global timers. They run on frame time, across scene changes, and end with their callback's owner.
///
/// A timer first fires one period after it was set, and at most once a frame; a period of 0 means the next frame.
/// Timers due in one frame fire in the order they were set. One that throws is logged and goes on.
class Scheduler : public Singleton<Scheduler> {
public:
    Scheduler() = default;
    ~Scheduler();

    TimerId timeOut(Callback<> callback, double seconds);
    TimerId interval(Callback<> callback, double seconds);
    void clearScheduler(TimerId id);

    /// One frame has passed.
    void update(double seconds = kFrameSeconds);

    bool isPending(TimerId id) const;
    int pendingCount() const;

private:
    struct Entry {
        Callback<> callback;
        double period;
        bool repeats;
        double elapsed = 0;
    };

    std::map<TimerId, Entry> timers_;
    TimerId nextId_ = 1;
};

/// Runs `callback` in the next frame.
void nextFrame(Callback<> callback);

/// A member that holds at most one global timer: setting it again replaces the timer, destroying it stops it.
class Timer {
public:
    Timer() = default;
    Timer(const Timer&) = delete;
    Timer& operator=(const Timer&) = delete;
    ~Timer() { stop(); }

    void timeOut(Callback<> callback, double seconds);
    void interval(Callback<> callback, double seconds);
    void stop();
    bool isRunning() const;

private:
    TimerId id_ = 0;
};

}  // namespace morvask
