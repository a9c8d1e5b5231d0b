#include "devserver/seeds.h"

namespace morvask::devserver::seed {

/// The built-up player is past the beginners' guide.
void guide(const Player& player) {
    player.profile().guideIndex = kGuideOver;
}

}  // namespace morvask::devserver::seed
