/*
 * Each logged line goes through record(), which keeps it as "category: message" and fails the test
 * at once on an error that no entry of expected_ matches. The destructor then fails it for entries
 * still unsatisfied, so a text has to be registered before the error it covers.
 */
#include "support/log_watch.h"

#include <gtest/gtest.h>

#include <cstdlib>

namespace morvask::test {

LogWatch::LogWatch() {
    addLogSink({this, &LogWatch::record});
}

LogWatch::~LogWatch() {
    for (const Expected& error : expected_) {
        if (!error.isSatisfied) ADD_FAILURE() << "no error was logged with: " << error.text;
    }
}

void LogWatch::expectError(std::string text) {
    expected_.push_back({std::move(text), false});
}

void LogWatch::allowError(std::string text) {
    expected_.push_back({std::move(text), true});
}

bool LogWatch::contains(std::string_view text) const {
    return std::ranges::any_of(lines_, [&](const std::string& line) { return line.find(text) != line.npos; });
}

void LogWatch::record(const LogLine& line) {
    const std::string& text = lines_.emplace_back(fmt::format("{}: {}", line.category, line.message));
    if (std::getenv("MORVASK_TEST_LOG")) fmt::print("{}\n", text);
    if (line.level < LOG_LEVEL_ERROR) return;

    bool wasExpected = false;
    for (Expected& error : expected_) {
        // The loop goes on after a match, so one error satisfies every entry whose text it holds.
        if (text.find(error.text) != text.npos) wasExpected = error.isSatisfied = true;
    }
    if (!wasExpected) ADD_FAILURE() << "unexpected error in the log: " << text;
}

}  // namespace morvask::test
