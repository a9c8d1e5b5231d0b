#pragma once

#include <cstdint>

#include "base/singleton.h"

namespace morvask {

/// Whole seconds: a time since 1970, or a duration.
using Seconds = std::int64_t;
using Millis = std::int64_t;

/// Where the time comes from.
class Clock {
public:
    virtual ~Clock() = default;

    /// Milliseconds since 1970 as the device sees them.
    virtual Millis now() const = 0;

    /// Milliseconds on a scale that setting the device's clock does not move.
    virtual Millis steadyNow() const = 0;
};

class SystemClock final : public Clock {
public:
    Millis now() const override;
    Millis steadyNow() const override;
};

/// A clock that moves only when told to.
class ManualClock final : public Clock {
public:
    explicit ManualClock(Millis start) : micros_{start * 1000} {}

    Millis now() const override { return micros_ / 1000; }
    Millis steadyNow() const override { return now(); }
    void advance(double seconds);

private:
    std::int64_t micros_;
};

/// The device's clock, and the synchronised clock that follows the server's from each login on.
class TimeUtils : public Singleton<TimeUtils> {
public:
    explicit TimeUtils(const Clock& clock);

    static Millis getCurrentMillis();
    static Millis getSyncMillis();
    /// On a scale that neither the device's clock nor a login moves: only a difference of two says something.
    static Millis getSteadyMillis();
    static double getSyncSeconds();
    /// How long until a time on the synchronised clock; 0 or less once it has come.
    static double secondsUntil(Seconds time) { return static_cast<double>(time) - getSyncSeconds(); }
    static void setSyncMillis(Millis serverTime);

    /// What turns the synchronised clock into the server's wall clock read as UTC: the server's zone offset less
    /// the shift that the synchronised clock already carries. Set at each login.
    static void setServerWallShift(Seconds shift) { get().serverWallShift_ = shift; }
    /// The synchronised clock on the server's wall, as seconds that broken down in UTC give the server's date and
    /// hour, whatever the device's zone or calendar.
    static Seconds getServerWallSeconds();

private:
    const Clock& clock_;
    Millis syncOffset_;
    Seconds serverWallShift_ = 0;
};

}  // namespace morvask
