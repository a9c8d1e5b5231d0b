#include "devserver/seeds.h"

namespace morvask::devserver::seed {

/// A senior commander with more diamonds and resources than a test can spend, and the energy for many battles.
void profile(const Player& player) {
    constexpr int kLevel = 38;
    constexpr std::int64_t kDiamonds = 100'000;
    constexpr std::int64_t kPlenty = 100'000'000;
    constexpr int kEnergy = 1'000;
    player.profile().level = kLevel;
    player.profile().gems = kDiamonds;
    for (const ResourceId id : kResourceIds) player.resources()[id] = kPlenty;
    player.profile().pvePoint = kEnergy;
}

}  // namespace morvask::devserver::seed
