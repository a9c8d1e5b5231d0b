/*
 * Raises a tier's attack or hit points by changing a copy of its levels and writing that back to
 * the record.
 */
#include "game/strengthening/aircraft_streng_manager.h"

#include "game/player/player_instance.h"

namespace morvask {

std::array<int, kAircraftClasses> AircraftStrengManager::getSids(int tier) {
    return {aircraftSidOf(tier, 1), aircraftSidOf(tier, 2), aircraftSidOf(tier, 3), aircraftSidOf(tier, 4)};
}

void AircraftStrengManager::levelUp(int tier, void (AircraftStrengInfo::*raise)(), const Event<>& event) {
    AircraftStrengInfo info = getStrengInfo(tier);
    (info.*raise)();
    // Stored before the event and the fight power, so that both work from the new level.
    info.storeIn(aircraftStrengBox_);
    dispatchEvent(event);
    PlayerInstance::get().setPlayerFightLogic();
}

}  // namespace morvask
