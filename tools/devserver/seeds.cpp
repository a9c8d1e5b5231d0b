#include "devserver/seeds.h"

namespace morvask::devserver {

void seedFullPlayer(const Player& player) {
    seed::profile(player);
    seed::guide(player);
    seed::buildings(player);
    seed::aircraft(player);
    seed::store(player);
    seed::arena(player);
    seed::accessory(player);
    seed::alliance(player);
    seed::social(player);
    seed::activities(player);
    seed::tasks(player);
}

}  // namespace morvask::devserver
