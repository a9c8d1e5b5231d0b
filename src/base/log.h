#pragma once

#include <fmt/format.h>

#include <exception>
#include <string>
#include <string_view>

#include "base/callback.h"

namespace morvask {

enum LogLevel { LOG_LEVEL_INFO, LOG_LEVEL_DEBUG, LOG_LEVEL_WARNING, LOG_LEVEL_ERROR, LOG_LEVEL_FATAL };

inline constexpr std::string_view kNormalCategory = "normal";

struct LogLine {
    LogLevel level;
    std::string_view category;
    std::string_view message;
};

/// Every logged line goes to every sink (the console, "run_log", LogRecorder) for as long as the sink's owner lives.
/// A line logged from inside a sink is dropped. Passwords, tokens and receipts are never logged.
void addLogSink(Callback<const LogLine&> sink);
void writeLog(const LogLine& line);

template <class... Args>
void logInfo(fmt::format_string<Args...> format, Args&&... args) {
    writeLog({LOG_LEVEL_INFO, kNormalCategory, fmt::format(format, std::forward<Args>(args)...)});
}

template <class... Args>
void logWarning(fmt::format_string<Args...> format, Args&&... args) {
    writeLog({LOG_LEVEL_WARNING, kNormalCategory, fmt::format(format, std::forward<Args>(args)...)});
}

/// `category` names the area that failed: "NetErr", "ResErr"...
template <class... Args>
void logError(std::string_view category, fmt::format_string<Args...> format, Args&&... args) {
    writeLog({LOG_LEVEL_ERROR, category, fmt::format(format, std::forward<Args>(args)...)});
}

/// Logs an error that no caller was prepared for.
void reportUncaught(std::string_view what);

/// Runs `step`. An exception ends the step and is logged under `category`; the result says whether it ran to its end.
template <class F>
bool guarded(std::string_view category, F&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        writeLog({LOG_LEVEL_ERROR, category, error.what()});
        return false;
    }
}

/// The same for the frame loop's own callbacks, whose failures count as uncaught.
template <class F>
bool guarded(F&& step) {
    try {
        step();
        return true;
    } catch (const std::exception& error) {
        reportUncaught(error.what());
        return false;
    }
}

/// Prints the log on the standard output while it lives.
class ConsoleLog : public Owner {
public:
    ConsoleLog();
};

}  // namespace morvask
