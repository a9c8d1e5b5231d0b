#include "devserver/seeds.h"

namespace morvask::devserver::seed {

/// The built-up player's mail, friends and chat: none yet.
void social(const Player&) {}

}  // namespace morvask::devserver::seed
