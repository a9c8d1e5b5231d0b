/*
 * Listens to the log as a sink and, while enabled, stores and announces each line.
 */
#include "base/log_recorder.h"

#include "base/time_utils.h"

namespace morvask {

LogRecorder::LogRecorder() {
    addLogSink({this, &LogRecorder::push});
}

void LogRecorder::push(const LogLine& line) {
    if (!isEnabled_) return;
    // A LogLine only borrows its texts, so the item takes copies that outlive the call.
    items_.push_back({.id = static_cast<int>(items_.size()) + 1,
                      .timeMillisec = TimeUtils::getSyncSeconds(),
                      .message = std::string{line.message},
                      .level = line.level,
                      .category = std::string{line.category}});
    dispatchEvent(EVT_PUSH, items_.back());
}

void LogRecorder::setIsEnabled(bool isEnabled) {
    // Setting the current value again sends no event.
    if (std::exchange(isEnabled_, isEnabled) != isEnabled) dispatchEvent(EVT_CHANGE_IS_ENABLED);
}

}  // namespace morvask
