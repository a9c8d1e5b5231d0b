#include <array>

#include "devserver/seeds.h"
#include "rules/player/progression.h"
#include "rules/research/research_table.h"

namespace morvask::devserver {

/// A reputation earned in full levels, and some of the researches that it allows raised, a few as far as it lets
/// them: iron, oil and silicon output, combat training and the first aircraft classes' weapons and armour, so that the
/// list shows levels, levels at the limit and rows not yet begun. Construction, storage and navigation stay at 0, so
/// the built-up player's durations, capacities and marches stay those of its buildings alone.
void seed::research(const Player& player) {
    constexpr int kReputationLevel = 6;
    using namespace researchSid;
    constexpr std::array<std::pair<int, int>, 8> kLevels{{{2, kReputationLevel},
                                                          {3, 5},
                                                          {4, 4},
                                                          {kBattleExperience, 3},
                                                          {kFirstAircraft, kReputationLevel},
                                                          {kFirstAircraft + 1, 5},
                                                          {kFirstAircraft + 2, 2},
                                                          {kFirstAircraft + 3, 1}}};
    std::int64_t points = 0;
    for (int level = player.profile().reputationLevel; level < kReputationLevel; ++level)
        points += reputationNeed(level);
    player.addReputation(points);
    auto& levels = player.city().technologiesInfo.infos.levels;
    for (const auto& [sid, level] : kLevels) levels[sid] = level;
}

}  // namespace morvask::devserver
