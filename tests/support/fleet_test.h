#pragma once

#include "support/city_test.h"

namespace morvask::test {

/// Six positions of the same aircraft.
inline protocol::AircraftSlotList fullSquad(int sid, int count) {
    protocol::AircraftSlotList squad;
    squad.fill({sid, count});
    return squad;
}

/// A logged-in game for tests that send squads into battle.
class FleetTest : public CityTest {
protected:
    /// Makes the player strong enough to beat the early stages without a loss; gives the squad that does it.
    protocol::AircraftSlotList givenAVeteran() {
        given([](const devserver::Player& player) {
            player.profile().level = 70;
            player.profile().gems = 5000;
            player.city().aircraftBox.idle.of(20) = 3000;
        });
        return fullSquad(20, 500);
    }
};

}  // namespace morvask::test
