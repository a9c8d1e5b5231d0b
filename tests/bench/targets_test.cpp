/*
 * Checks how benchmark figures are judged against their limits, and how a run's frame times are
 * compared with those of its replays. The judging tests send lists of targets through one helper
 * that returns the verdict together with the printed text, so names and wording are checked from
 * the same call. The ratio tests call againstReplays directly with lists small enough to work out
 * by hand.
 */
#include "bench/targets.h"

#include <gmock/gmock.h>

#include <sstream>
#include <stdexcept>

namespace morvask::bench {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;
using testing::Not;

const Target kFastFrames{"own work per frame", 0.2, 0.25};
const Target kSlowFrames{"p99 frame time", 13, 12};
// The trailing false turns the comparison round: 60'000 against 50'000 is met, while the 40'000
// used further down misses the same limit. Without it a figure has to stay low, so 13 against 12
// is a miss.
const Target kManyBattles{"battles simulated per second", 60'000, 50'000, false};
const Target kStartUnreferenced{
    .figure = "start to the login view", .value = 210, .unjudgedBecause = "no --start-reference given"};

struct Judged {
    Verdict verdict;
    std::string printed;
};

Judged judged(const std::vector<Target>& targets) {
    std::ostringstream out;
    // Judging writes into the stream, so the text is taken from it only afterwards.
    Verdict verdict = judge(targets, out);
    return {std::move(verdict), out.str()};
}

TEST(BenchTargets, EveryFigureMetIsAllTargetsMet) {
    const auto [verdict, printed] = judged({kFastFrames, kManyBattles});
    EXPECT_THAT(verdict.notMet, IsEmpty());
    EXPECT_THAT(verdict.notJudged, IsEmpty());
    EXPECT_THAT(printed, HasSubstr("all targets met"));
}

TEST(BenchTargets, AFigureWithoutALimitIsNamedAsNotJudgedAndNeverPassesForMet) {
    const auto [verdict, printed] = judged({kFastFrames, kStartUnreferenced, kManyBattles});
    EXPECT_THAT(verdict.notMet, IsEmpty());
    EXPECT_THAT(verdict.notJudged, ElementsAre("start to the login view"));
    EXPECT_THAT(printed, Not(HasSubstr("all targets met")));
    EXPECT_THAT(printed, Not(HasSubstr("targets not met")));
    EXPECT_THAT(printed, HasSubstr("targets not judged: start to the login view (no --start-reference given)"));
}

TEST(BenchTargets, MissedAndUnjudgedFiguresAreListedApart) {
    const auto [verdict, printed] = judged({kSlowFrames, kStartUnreferenced, {"battles", 40'000, 50'000, false}});
    EXPECT_THAT(verdict.notMet, ElementsAre("p99 frame time", "battles"));
    EXPECT_THAT(verdict.notJudged, ElementsAre("start to the login view"));
    // The line break straight after "battles" pins the end of the list, so an unjudged figure
    // cannot slip in behind the missed ones.
    EXPECT_THAT(printed, HasSubstr("targets not met: p99 frame time; battles\n"));
    EXPECT_THAT(printed, HasSubstr("targets not judged: start to the login view"));
    EXPECT_THAT(printed, Not(HasSubstr("are met")));
}

/// Replays of 2 to 3 ms, each frame 2% longer than its own, and every sixth frame 1 ms longer than its replay,
/// as a frame that takes in a push of chat lines is.
TEST(BenchAgainstReplays, AHeavyFrameNowAndThenCountsAsOneFrameAndNotAsASlowerRenderer) {
    std::vector<double> frames;
    std::vector<double> replays;
    // 7 and 60 share no factor, so the replays take 60 different values in mixed order. Ten frames
    // are heavy and the other fifty have a ratio of 1.02, which therefore holds the middle.
    for (int frame = 0; frame < 60; ++frame) {
        replays.push_back(2.0 + (frame * 7 % 60) / 60.0);
        frames.push_back(frame % 6 == 5 ? replays.back() + 1 : replays.back() * 1.02);
    }
    // The median frame against the median replay is 1.054.
    EXPECT_NEAR(againstReplays(frames, replays), 1.02, 1e-12);
}

TEST(BenchAgainstReplays, TheMiddleRatioOfAnOddOrEvenCount) {
    EXPECT_DOUBLE_EQ(againstReplays({3, 1.5, 4}, {2, 1, 2}), 1.5);
    // The ratios are 1, 1.5, 1.1 and 2. An even count takes the lower of the two middle ones, 1.1,
    // and not their mean of 1.3.
    EXPECT_DOUBLE_EQ(againstReplays({1, 3, 2.2, 4}, {1, 2, 2, 2}), 1.1);
}

TEST(BenchAgainstReplays, ListsThatDoNotPairUpAreRefused) {
    EXPECT_THROW(againstReplays({}, {}), std::invalid_argument);
    EXPECT_THROW(againstReplays({1, 2}, {1}), std::invalid_argument);
}

}  // namespace
}  // namespace morvask::bench
