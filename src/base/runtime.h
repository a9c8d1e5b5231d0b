#pragma once

#include "base/event.h"
#include "base/log_recorder.h"
#include "base/scheduler.h"
#include "base/time_utils.h"

namespace morvask {

/// The singletons that every layer counts on. Made first, destroyed last.
struct Runtime {
    explicit Runtime(const Clock& clock) : time{clock} {}

    TimeUtils time;
    Scheduler scheduler;
    LogRecorder recorder;
    CommonBroadcast broadcast;
};

}  // namespace morvask
