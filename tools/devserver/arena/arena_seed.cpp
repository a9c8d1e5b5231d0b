#include "devserver/seeds.h"

namespace morvask::devserver::seed {

/// The built-up player may enter the arena (its level and idle aircraft do that) and has the points for a few
/// exchanges in its shop. It stands on no ladder until it saves a squad.
void arena(const Player& player) {
    constexpr std::int64_t kArenaPoints = 3'000;
    player.city().arenaIntegral = kArenaPoints;
}

}  // namespace morvask::devserver::seed
