#pragma once

#include <string>

#include "base/singleton.h"
#include "base/time_utils.h"

namespace morvask {

/// The shift between the server's time and the device's calendar.
///
/// Each login sets it to the server's zone offset minus the device's. Every time from the server is shifted before it
/// is kept, as is the synchronised clock, so the device's calendar shows the server's wall clock in any zone.
class GameUtils : public Singleton<GameUtils> {
public:
    static void setTimeZoneOffset(Seconds offset) { get().timeZoneOffset_ = offset; }
    static Seconds modifyTimeZone(Seconds serverTime) { return serverTime + get().timeZoneOffset_; }

    /// How long ago a shifted time was, in words: hours, days, months, or more than a year.
    static std::string lastLoginSec2String(Seconds last);

private:
    Seconds timeZoneOffset_ = 0;
};

namespace UnitConversion {

/// A duration with the language's words for hours, minutes and seconds.
std::string handleTime(double seconds);

}  // namespace UnitConversion

}  // namespace morvask
