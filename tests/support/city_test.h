#pragma once

#include <gmock/gmock.h>

#include "devserver/player/player.h"
#include "game/player/player_instance.h"
#include "support/mirror.h"

namespace morvask::test {

/// A logged-in game with short ways to set up the player's base.
class CityTest : public GameTest {
public:
    /// Puts a building there, or changes its level.
    static void build(devserver::Player& player, int location, BuildingKind sid, int level);
    /// More diamonds and resources than a test can spend.
    static void enrich(devserver::Player& player);

protected:
    /// The seconds to each local notification, by its id, if the game were left now.
    std::map<std::string, int> notifications();

    static PlayerInstance& player() { return PlayerInstance::get(); }
};

}  // namespace morvask::test
