#include "devserver/seeds.h"

namespace morvask::devserver::seed {

/// The built-up player's accessories, supply line, draws and laboratory: none yet.
void accessory(const Player&) {}

}  // namespace morvask::devserver::seed
