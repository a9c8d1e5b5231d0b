#include "base/scheduler.h"

#include <gtest/gtest.h>

#include <memory>

#include "support/log_watch.h"

namespace morvask {
namespace {

struct Timers : testing::Test, Owner {
    void step(int frames) {
        while (frames-- > 0) scheduler.update();
    }
    Callback<> note(char letter) {
        return {this, [this, letter] { fired += letter; }};
    }

    test::LogWatch log;
    Scheduler scheduler;
    std::string fired;
};

TEST_F(Timers, ZeroMeansTheNextFrameInSchedulingOrder) {
    nextFrame({this, [&] { nextFrame(note('c')); }});
    nextFrame(note('a'));
    nextFrame(note('b'));
    EXPECT_EQ(fired, "");
    step(1);
    EXPECT_EQ(fired, "ab");
    step(5);
    EXPECT_EQ(fired, "abc");
}

TEST_F(Timers, AnIntervalKeepsItsPeriodAndFiresAtMostOnceAFrame) {
    scheduler.interval(note('x'), 1);
    step(59);
    EXPECT_EQ(fired, "");
    step(1 + 9 * 60);
    EXPECT_EQ(fired.size(), 10U);
    scheduler.update(100);
    step(1);
    EXPECT_EQ(fired.size(), 11U);
}

TEST_F(Timers, AFailingIntervalGoesOnUntilItStopsItself) {
    log.expectError("boom");
    Timer timer;
    timer.interval({this,
                    [&] {
                        fired += 'x';
                        if (fired.size() == 3) timer.stop();
                        throw std::runtime_error{"boom"};
                    }},
                   0);
    step(10);
    EXPECT_EQ(fired, "xxx");
    EXPECT_FALSE(timer.isRunning());
}

TEST_F(Timers, EndWithTheirOwner) {
    scheduler.interval(note('x'), 0);
    retire();
    step(1);
    EXPECT_EQ(fired, "");
    EXPECT_EQ(scheduler.pendingCount(), 0);
}

// A pop-up kept alive by its own closing timer has buttons whose timers stop as it goes: the map must be whole then.
struct KeptAlive {
    Timer timer;
};

TEST(TimersOwningTimers, TheSchedulerEndsWithTimersWhoseCallbacksStopTimersAsTheyGo) {
    auto scheduler = std::make_unique<Scheduler>();
    for (int i = 0; i < 8; ++i) {
        auto kept = std::make_shared<KeptAlive>();
        kept->timer.interval(Callback<>::unowned([] {}), 1);
        scheduler->timeOut(Callback<>::unowned([kept] {}), 10);
    }
    scheduler.reset();  // under the sanitizers, a timer stopped from inside the map's own destruction read freed nodes
    EXPECT_EQ(Scheduler::find(), nullptr);
}

}  // namespace
}  // namespace morvask
