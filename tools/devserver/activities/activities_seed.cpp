#include "devserver/seeds.h"

namespace morvask::devserver::seed {

/// The built-up player's progress in the activities: none yet.
void activities(const Player&) {}

}  // namespace morvask::devserver::seed
