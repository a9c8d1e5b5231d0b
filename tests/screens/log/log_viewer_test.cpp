/*
 * Drives the on-screen log viewer by simulated touch: the gesture that unlocks it, the icon that
 * opens it, the filters and the scrolling. The fixture fills the shared LogRecorder before it taps
 * the icon, so the viewer opens on a known log. The list is judged by its row nodes and by where a
 * text lies on screen, not by the records behind it.
 */
#include <numbers>

#include "engine/nodes/label.h"
#include "screens/log/log_list.h"
#include "screens/log/log_record_looker.h"
#include "screens/log/log_record_unlocker.h"
#include "screens/log/log_recorder_float_icon.h"
#include "services/data_storage.h"
#include "support/stage.h"

namespace morvask::test {
namespace {

constexpr Vec2 kCentre{320, 300};

class LogViewerTest : public StageTest {
protected:
    // The press comes first, then one drag of 100 units per direction in the settings, all
    // starting at the same centre. The error turns each drag alike: a direction of 90 with an
    // error of -19 is dragged at 71 degrees.
    void gesture(double pressSeconds, double errorDegrees) {
        hold(kCentre, pressSeconds);
        for (const int direction : settings.logUnlockDirections) {
            const double angle = (direction + errorDegrees) * std::numbers::pi / 180;
            drag(kCentre, Vec2{std::cos(angle), std::sin(angle)} * 100);
        }
    }

    void openViewer() {
        LogRecorder::get().setIsEnabled(true);
        // Odd entries are info and even ones errors, so 50 are errors and entry 99 needs the info
        // filter to show.
        for (int i = 1; i <= 100; ++i) {
            LogRecorder::get().push(
                {i % 2 == 0 ? LOG_LEVEL_ERROR : LOG_LEVEL_INFO, "test", fmt::format("entry {}.", i)});
        }
        LogIcon::show();
        // The icon starts out on top of the buttons.
        drag("logIcon", {0, -600});
        EXPECT_TRUE(all<LogRecordLooker>().empty());
        tap("logIcon");
    }

    size_t rowCount() const { return all<LogList>().at(0)->getInnerContainer()->getChildren().size(); }
    bool isInView(std::string_view text) const {
        return all<LogList>().at(0)->getWorldBox().contains(find(text)->getWorldBox().centre());
    }
};

TEST_F(LogViewerTest, OnlyTheWholeGestureUnlocks) {
    const auto unlocker = scene().add<LogRecordUnlocker>();
    LogIcon::show();
    gesture(0.9, 0);
    gesture(1.1, 21);
    EXPECT_FALSE(LogRecorder::get().getIsEnabled());
    EXPECT_TRUE(findAll("logIcon").empty());

    gesture(1.1, -19);
    EXPECT_TRUE(LogRecorder::get().getIsEnabled());
    EXPECT_EQ(find("logIcon")->getWorldBox(), Rect(296, 912, 48, 48));
    EXPECT_FALSE(unlocker);
}

TEST_F(LogViewerTest, FiltersAndFollowsTheLog) {
    openViewer();
    // Far fewer rows than the 50 errors: the list makes nodes for only part of the log.
    EXPECT_EQ(rowCount(), 11U);
    logInfo("not an error");
    EXPECT_EQ(rowCount(), 11U);

    tap("info");
    tap("mem");
    runFor(0.3);
    EXPECT_TRUE(isInView("entry 99."));
    EXPECT_TRUE(isInView("textures"));
    screenshot("log_viewer");

    DataStorage::putUniqueId("device");
    tap("waining");
    EXPECT_FALSE(DataStorage::getUniqueId());
    tap("logIcon");
    EXPECT_TRUE(all<LogRecordLooker>().empty());
}

TEST_F(LogViewerTest, AnIconMovedByLessThanThreePixelsWasTapped) {
    LogRecorder::get().setIsEnabled(true);
    LogIcon::show();
    drag("logIcon", {0, -600});
    const Vec2 start = find("logIcon")->getPosition();

    // Under 3 on both axes and about 2.83 long, so it counts as a tap and the icon stays put. The
    // 3 further down already counts as a move.
    drag("logIcon", {2, -2});
    EXPECT_EQ(all<LogRecordLooker>().size(), 1U);
    EXPECT_EQ(find("logIcon")->getPosition(), start);
    drag("logIcon", {0, 3});
    EXPECT_EQ(all<LogRecordLooker>().size(), 1U);
    EXPECT_NEAR(find("logIcon")->getPosition().y, start.y + 3, 1e-9);
}

TEST_F(LogViewerTest, ScrollsThroughTheWholeLogWithFewRows) {
    openViewer();
    tap("info");
    // Twenty drags make 6000 units each way, first to the oldest entry, then back to the newest.
    for (const auto& [distance, text] : {std::pair{-300, "entry 1."}, std::pair{300, "entry 100."}}) {
        for (int i = 0; i < 20; ++i) {
            drag({320, 700}, {0, distance});
            EXPECT_LE(rowCount(), 32U);
        }
        runFor(1);
        EXPECT_TRUE(isInView(text));
    }
}

}  // namespace
}  // namespace morvask::test
