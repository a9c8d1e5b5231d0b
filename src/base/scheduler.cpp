#include "base/scheduler.h"

#include "base/log.h"

namespace morvask {
namespace {

/// Sixty steps of 1/60 s must count as a whole second.
constexpr double kRoundingSlack = 1e-6;

}  // namespace

// A timer's callback may hold the last share of something that stops timers of its own when it goes, so an entry
// leaves the map before its callback is destroyed.
Scheduler::~Scheduler() {
    while (!timers_.empty()) clearScheduler(timers_.begin()->first);
}

void Scheduler::clearScheduler(TimerId id) {
    [[maybe_unused]] const auto gone = timers_.extract(id);
}

TimerId Scheduler::timeOut(Callback<> callback, double seconds) {
    timers_.emplace(nextId_, Entry{std::move(callback), seconds, false});
    return nextId_++;
}

TimerId Scheduler::interval(Callback<> callback, double seconds) {
    timers_.emplace(nextId_, Entry{std::move(callback), seconds, true});
    return nextId_++;
}

void Scheduler::update(double seconds) {
    const TimerId firstOfNextFrame = nextId_;
    // Callbacks set and clear timers, so each step looks its successor up anew.
    TimerId id = 0;
    for (auto it = timers_.begin(); it != timers_.end() && it->first < firstOfNextFrame; it = timers_.upper_bound(id)) {
        id = it->first;
        Entry& timer = it->second;
        timer.elapsed += seconds;
        if (timer.callback && timer.elapsed + kRoundingSlack < timer.period) continue;

        const Callback<> callback = timer.callback;
        timer.elapsed -= timer.period;
        if (timer.elapsed >= timer.period) timer.elapsed = 0;
        if (!timer.repeats || !callback) timers_.erase(it);
        guarded(callback);
    }
}

bool Scheduler::isPending(TimerId id) const {
    const auto it = timers_.find(id);
    return it != timers_.end() && it->second.callback;
}

int Scheduler::pendingCount() const {
    return static_cast<int>(std::ranges::count_if(timers_, [](const auto& timer) { return !!timer.second.callback; }));
}

void nextFrame(Callback<> callback) {
    Scheduler::get().timeOut(std::move(callback), 0);
}

void Timer::timeOut(Callback<> callback, double seconds) {
    stop();
    id_ = Scheduler::get().timeOut(std::move(callback), seconds);
}

void Timer::interval(Callback<> callback, double seconds) {
    stop();
    id_ = Scheduler::get().interval(std::move(callback), seconds);
}

void Timer::stop() {
    if (auto* scheduler = Scheduler::find()) scheduler->clearScheduler(std::exchange(id_, 0));
}

bool Timer::isRunning() const {
    return id_ != 0 && Scheduler::get().isPending(id_);
}

}  // namespace morvask
