#include "devserver/seeds.h"

namespace morvask::devserver::seed {

/// The built-up player's tasks: those of a new player yet.
void tasks(const Player&) {}

}  // namespace morvask::devserver::seed
