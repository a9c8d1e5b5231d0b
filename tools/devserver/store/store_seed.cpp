#include "devserver/seeds.h"

namespace morvask::devserver::seed {

/// The built-up player's store, bag and VIP: nothing beyond the profile's diamonds yet.
void store(const Player&) {}

}  // namespace morvask::devserver::seed
