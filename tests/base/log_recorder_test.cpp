/*
 * Checks what the recorder keeps of the log. Once enabled it stores messages as numbered items and
 * announces them to push listeners, which may log something themselves.
 */
#include "base/log_recorder.h"

#include <gmock/gmock.h>

#include "base/time_utils.h"

namespace morvask {
namespace {

struct Listener : Owner {};

TEST(LogRecorder, KeepsNothingUntilItIsEnabled) {
    const ManualClock clock{1500};
    const TimeUtils time{clock};
    LogRecorder recorder;
    Listener listener;
    int changes = 0;
    recorder.addEventListener(LogRecorder::EVT_CHANGE_IS_ENABLED, &listener, [&] { ++changes; });

    logInfo("before the gesture");
    EXPECT_TRUE(recorder.items().empty());
    recorder.setIsEnabled(true);
    // Enabling twice is one change, so the listener counts 1.
    recorder.setIsEnabled(true);
    EXPECT_EQ(changes, 1);

    logInfo("printed");
    logError("ResErr", "missing {}", "a.png");
    ASSERT_EQ(recorder.items().size(), 2U);
    const LogItem& printed = recorder.items()[0];
    // Numbering starts with the first item kept; the message logged before enabling used up no
    // number.
    EXPECT_EQ(printed.id, 1);
    EXPECT_EQ(printed.message, "printed");
    EXPECT_EQ(printed.level, LOG_LEVEL_INFO);
    EXPECT_EQ(printed.category, kNormalCategory);
    // The clock stands at 1500 milliseconds and the item holds 1.5, so the field counts in
    // seconds.
    EXPECT_DOUBLE_EQ(printed.timeMillisec, 1.5);
    const LogItem& error = recorder.items()[1];
    EXPECT_EQ(error.id, 2);
    EXPECT_EQ(error.level, LOG_LEVEL_ERROR);
    EXPECT_EQ(error.category, "ResErr");
}

TEST(LogRecorder, WhatAPushListenerLogsIsNotRecordedAgain) {
    const ManualClock clock{0};
    const TimeUtils time{clock};
    LogRecorder recorder;
    Listener listener;
    recorder.setIsEnabled(true);
    std::vector<int> heard;
    recorder.addEventListener(LogRecorder::EVT_PUSH, &listener, [&](const LogItem& item) {
        heard.push_back(item.id);
        // Logs from inside the push event. Were this recorded, it would raise the event again, and
        // so on without end.
        logInfo("heard {}", item.id);
    });

    logInfo("one");
    logInfo("two");
    EXPECT_THAT(heard, testing::ElementsAre(1, 2));
    EXPECT_EQ(recorder.items().back().message, "two");
}

}  // namespace
}  // namespace morvask
