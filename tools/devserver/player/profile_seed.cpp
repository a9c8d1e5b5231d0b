#include "devserver/seeds.h"

namespace morvask::devserver {

void makeRich(const Player& player) {
    constexpr std::int64_t kDiamonds = 100'000;
    constexpr std::int64_t kPlenty = 100'000'000;
    player.profile().gems = kDiamonds;
    for (const ResourceId id : kResourceIds) player.resources()[id] = kPlenty;
}

/// A senior commander, rich, with the energy for many battles, some command and skills raised, books, chips and
/// medals to raise more, and a military rank.
void seed::profile(const Player& player) {
    constexpr int kLevel = 38;
    constexpr int kEnergy = 1'000;
    constexpr int kCommandLevel = 12;
    constexpr int kBooks = 5;
    constexpr int kChips = 40;
    constexpr int kMedals = 120;
    constexpr int kRank = 6;
    constexpr int kHonour = 900;
    constexpr int kRevenge = 30;
    constexpr int kSeniorLevel = 3;
    player.profile().level = kLevel;
    makeRich(player);
    player.profile().pvePoint = kEnergy;
    player.profile().dominanceLevel = kCommandLevel;
    player.addProps(propSid::kCommandBook, kBooks);
    player.addProps(propSid::kSkillChip, kChips);
    player.addProps(propSid::kMedal, kMedals);
    for (const auto& [skill, level] : {std::pair{1, 5}, {2, 3}, {5, 8}, {9, 4}})
        player.city().skills.levels[skill] = level;
    player.city().militaryRank = kRank;
    player.city().honor = kHonour;
    player.city().revenge = kRevenge;
    player.city().seniorDLevel = kSeniorLevel;
}

}  // namespace morvask::devserver
