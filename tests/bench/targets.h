#pragma once

#include <optional>
#include <ostream>
#include <string>
#include <vector>

namespace morvask::bench {

/// A figure of the run beside what it must reach.
struct Target {
    std::string figure;
    double value = 0;
    /// None where there is nothing to judge the figure by: `unjudgedBecause` says what is missing.
    std::optional<double> limit;
    /// Otherwise at least.
    bool isUpperLimit = true;
    std::string unit;
    int decimals = 3;
    std::string unjudgedBecause;

    bool isMet() const { return limit && (isUpperLimit ? value <= *limit : value >= *limit); }
};

/// The figures that missed their targets, and those that had none to be judged by.
struct Verdict {
    std::vector<std::string> notMet;
    std::vector<std::string> notJudged;
};

/// How much longer the frames took than the bare replays of their OpenGL calls: each frame against the replay of its
/// own calls, the median of these ratios. A frame with heavy work of its own (a push of chat lines, say) counts once,
/// with its own ratio, and the renderer's time, which varies from frame to frame, is the same on both sides of each
/// ratio. `frames[i]` and `replays[i]` are the same frame's; throws when the lists differ in length or are empty.
double againstReplays(const std::vector<double>& frames, const std::vector<double>& replays);

/// Prints each figure, its target and whether it is met, then all that are not and all that could not be judged. "all
/// targets met" is printed only when every figure was judged and met.
Verdict judge(const std::vector<Target>& targets, std::ostream& out);

}  // namespace morvask::bench
