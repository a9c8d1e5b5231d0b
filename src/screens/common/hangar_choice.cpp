/*
 * Picks which of the two hangars to open: the one of higher level, unless its queue is full while
 * the other's still has room.
 */
#include "screens/common/hangar_choice.h"

#include "game/buildings/buildings_info_mgr.h"
#include "game/player/player_instance.h"
#include "game/player/vip_manager.h"
#include "game/production/aircraft_produce_queue_mgr.h"

namespace morvask::HangarChoice {

// Equal levels favour `one`. With `perHangar` 2, levels 10 and 8 and orders 2 and 1, the second is
// chosen; with 2 orders each, the first stays.
int choose(const Hangar& one, const Hangar& two, std::ptrdiff_t perHangar) {
    const bool oneFirst = one.level >= two.level;
    const Hangar& first = oneFirst ? one : two;
    const Hangar& other = oneFirst ? two : one;
    const bool overflows = first.orders >= perHangar && other.orders < perHangar;
    return overflows ? other.location : first.location;
}

std::ptrdiff_t ordersAt(int location) {
    const BuildingInfo* hangar = BuildingsInfoMgr::get().getBuilding(location);
    // A location without a building counts as having no orders.
    return hangar ? std::ssize(AircraftProduceQueueMgr::get().getAircraftQueue(hangar->id)) : 0;
}

int hangarToOpen() {
    const auto hangar = [](int location) {
        return Hangar{location, PlayerInstance::get().getBuildingLvl(location), ordersAt(location)};
    };
    return choose(hangar(fixedBldLocation::planeOne), hangar(fixedBldLocation::planeTwo),
                  VipManager::getVipProduceQueueCount());
}

}  // namespace morvask::HangarChoice
