/*
 * Passes each log line to the registered sinks, which share one list for the whole process.
 */
#include "base/log.h"

#include <cstdio>
#include <vector>

namespace morvask {
namespace {

std::vector<Callback<const LogLine&>>& sinks() {
    // Built on first use, so a sink may register during static initialisation.
    static std::vector<Callback<const LogLine&>> all;
    return all;
}

void print(const LogLine& line) {
    if (line.category != kNormalCategory) fmt::print("{}\t", line.category);
    fmt::print("{}\n", line.message);
    std::fflush(stdout);
}

}  // namespace

void addLogSink(Callback<const LogLine&> sink) {
    std::erase_if(sinks(), [](const auto& known) { return !known; });
    sinks().push_back(std::move(sink));
}

void writeLog(const LogLine& line) {
    static bool isWriting = false;
    // Without this guard a sink that logs would call itself without end.
    if (std::exchange(isWriting, true)) return;
    // Loops over a copy, since a sink may add another and so reallocate the list.
    for (const auto& sink : std::vector{sinks()}) {
        try {
            sink(line);
        } catch (const std::exception&) {
            // A failing sink leaves nowhere to report to.
        }
    }
    isWriting = false;
}

void reportUncaught(std::string_view what) {
    logError(kNormalCategory, "SCRIPT ERROR: {}", what);
}

ConsoleLog::ConsoleLog() {
    addLogSink({this, &print});
}

}  // namespace morvask
