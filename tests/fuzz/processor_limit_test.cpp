#include "fuzz/processor_limit.h"

#include <gtest/gtest.h>
#include <time.h>
#include <unistd.h>

#include <cstdlib>

namespace morvask::fuzz {

double processorSeconds() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return double(now.tv_sec) + now.tv_nsec * 1e-9;
}

/// Takes this much of the processor's time, as a slow input does.
[[gnu::noinline]] void spinsFor(double seconds) {
    for (const double end = processorSeconds() + seconds; processorSeconds() < end;) {
    }
}

/// An input that never ends. Not static, so that the stack written names it.
[[gnu::noinline]] void spinsWithoutEnd() {
    for (;;) processorSeconds();
}

namespace {

/// Where the limit fails to stop an input, the clock ends the test: the message does not match, and the test fails.
void endsAtTheLatestIn(unsigned seconds) {
    ::alarm(seconds);
}

TEST(ProcessorLimit, StopsAnInputThatNeverEndsWithItsStack) {
    EXPECT_DEATH(
        {
            endsAtTheLatestIn(120);
            ProcessorLimit limit;
            limit.start("markup", 12);
            spinsWithoutEnd();
        },
        "markup took more than 0\\.40 s of processor time for 12 bytes.*spinsWithoutEnd");
}

TEST(ProcessorLimit, LetsSlowInputsEndThatKeepWithinItEach) {
    // Three inputs of 0.3 s each: together past the limit, each within it.
    EXPECT_EXIT(
        {
            ProcessorLimit limit;
            for (int input = 0; input < 3; ++input) {
                limit.start("json", 3);
                spinsFor(0.3);
                limit.stop();
            }
            std::exit(0);
        },
        testing::ExitedWithCode(0), "");
}

TEST(ProcessorLimit, StopsAnInputThatIsOnlyTooSlow) {
    EXPECT_DEATH(
        {
            endsAtTheLatestIn(120);
            ProcessorLimit limit;
            limit.start("updatePackage", 900);
            spinsFor(0.6);
            std::exit(0);
        },
        "updatePackage took more than 0\\.40 s of processor time for 900 bytes.*spinsFor");
}

}  // namespace
}  // namespace morvask::fuzz
