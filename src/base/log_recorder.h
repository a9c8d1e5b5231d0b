#pragma once

#include <deque>
#include <string>

#include "base/event.h"
#include "base/log.h"

namespace morvask {

struct LogItem {
    int id = 0;
    double timeMillisec = 0;  ///< The synchronised clock; in seconds, despite the name.
    std::string message;
    LogLevel level = LOG_LEVEL_INFO;
    std::string category;
};

/// The in-memory log behind the hidden viewer. It keeps nothing until it is enabled.
class LogRecorder : public Manager<LogRecorder> {
public:
    static constexpr Event<const LogItem&> EVT_PUSH{"push"};
    static constexpr Event<> EVT_CHANGE_IS_ENABLED{"change_is_enabled"};

    LogRecorder();

    void push(const LogLine& line);
    void setIsEnabled(bool isEnabled);
    bool getIsEnabled() const { return isEnabled_; }

    /// Oldest first.
    const std::deque<LogItem>& items() const { return items_; }

private:
    bool isEnabled_ = false;
    std::deque<LogItem> items_;
};

}  // namespace morvask
