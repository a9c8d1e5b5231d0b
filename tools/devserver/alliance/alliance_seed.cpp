#include "devserver/seeds.h"

namespace morvask::devserver::seed {

/// The built-up player's alliance: none yet.
void alliance(const Player&) {}

}  // namespace morvask::devserver::seed
