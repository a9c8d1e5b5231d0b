/*
 * Reduces paired timings to one ratio and sets figures against their limits, as a printed table
 * and a returned verdict. The two functions share no state: a caller can put the ratio from the
 * first into a target for the second. Judging makes one pass over the targets, then prints its
 * summary from what that pass gathered.
 */
#include "bench/targets.h"

#include <fmt/format.h>
#include <fmt/ranges.h>

#include <algorithm>
#include <stdexcept>

namespace morvask::bench {

double againstReplays(const std::vector<double>& frames, const std::vector<double>& replays) {
    // The check for empty lists also keeps `ratios.size() - 1` below from wrapping around.
    if (frames.empty() || frames.size() != replays.size()) {
        throw std::invalid_argument{fmt::format("{} frames against {} replays", frames.size(), replays.size())};
    }
    std::vector<double> ratios;
    ratios.reserve(frames.size());
    for (size_t frame = 0; frame < frames.size(); ++frame) ratios.push_back(frames[frame] / replays[frame]);
    // An even count takes the lower of the two middle ratios: 4 ratios give index 1, 5 give index
    // 2.
    const auto middle = ratios.begin() + static_cast<std::ptrdiff_t>((ratios.size() - 1) / 2);
    std::ranges::nth_element(ratios, middle);
    return *middle;
}

Verdict judge(const std::vector<Target>& targets, std::ostream& out) {
    out << fmt::format("\n{:<34} {:>12} {:>16}\n", "figure", "value", "target");
    Verdict verdict;
    std::vector<std::string> reasons;
    for (const Target& target : targets) {
        // Rounding is for print only: at 3 decimals, 1.0004 against an upper limit of 1 shows as
        // 1.000 yet is not met.
        const std::string value = fmt::format("{:.{}f} {}", target.value, target.decimals, target.unit);
        const std::string limit = target.limit
                                      ? fmt::format("{} {:.{}f} {}", target.isUpperLimit ? "<=" : ">=", *target.limit,
                                                    target.decimals, target.unit)
                                      : std::string{"none given"};
        out << fmt::format("{:<34} {:>12} {:>16}  {}\n", target.figure, value, limit,
                           target.isMet() ? "met"
                           : target.limit ? "NOT MET"
                                          : "not judged");
        // Tested first, because `isMet()` is also false without a limit.
        if (!target.limit) {
            verdict.notJudged.push_back(target.figure);
            reasons.push_back(target.unjudgedBecause.empty()
                                  ? target.figure
                                  : fmt::format("{} ({})", target.figure, target.unjudgedBecause));
        } else if (!target.isMet()) {
            verdict.notMet.push_back(target.figure);
        }
    }
    if (!verdict.notMet.empty()) out << fmt::format("targets not met: {}\n", fmt::join(verdict.notMet, "; "));
    if (!verdict.notJudged.empty()) out << fmt::format("targets not judged: {}\n", fmt::join(reasons, "; "));
    if (verdict.notMet.empty()) {
        out << (verdict.notJudged.empty() ? "all targets met\n"
                                          : "the targets judged are met; not all could be judged\n");
    }
    return verdict;
}

}  // namespace morvask::bench
