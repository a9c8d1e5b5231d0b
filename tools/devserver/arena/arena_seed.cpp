#include "devserver/seeds.h"

namespace morvask::devserver::seed {

/// The built-up player's arena: nothing beyond its level and idle aircraft yet.
void arena(const Player&) {}

}  // namespace morvask::devserver::seed
