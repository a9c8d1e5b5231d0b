#include "devserver/seeds.h"

namespace morvask::devserver {

void makeRich(const Player& player) {
    constexpr std::int64_t kDiamonds = 100'000;
    constexpr std::int64_t kPlenty = 100'000'000;
    player.profile().gems = kDiamonds;
    for (const ResourceId id : kResourceIds) player.resources()[id] = kPlenty;
}

/// A senior commander, rich, with the energy for many battles.
void seed::profile(const Player& player) {
    constexpr int kLevel = 38;
    constexpr int kEnergy = 1'000;
    player.profile().level = kLevel;
    makeRich(player);
    player.profile().pvePoint = kEnergy;
}

}  // namespace morvask::devserver
