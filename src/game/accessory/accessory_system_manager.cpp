/*
 * Ties the accessory box and the slot box together: it fills both at login and answers the
 * questions that need both. Bonuses for an aircraft go from its sid to its class, and from there
 * to the accessories installed for that class.
 */
#include "game/accessory/accessory_system_manager.h"

#include <algorithm>

#include "game/props/props_info_mgr.h"

namespace morvask {

void AccessorySystemManager::decode(const protocol::AccessorySystemRecord& record) {
    // The accessories go first, because the slots look up each id among them. The reset events
    // wait until both boxes are filled.
    accessoryBox_.decode(record.accessories);
    slotBox_.decode(record);
    accessoryBox_.dispatchEvent(AccessoryBox::EVT_TYPE_RESET);
    slotBox_.dispatchEvent(SlotBox::EVT_TYPE_RESET);
}

bool AccessorySystemManager::judgeIsHasAccessoryOrBlueInstall() const {
    const auto isOwned = [](int bluePrintSid) { return PropsInfoMgr::get().getPlayerPropByID(bluePrintSid) > 0; };
    for (int slotType = 1; slotType <= kAccessorySlotTypes; ++slotType) {
        const std::optional<int> airType = slotBox_.judgeAllAirTypeInstall(slotType);
        if (!airType || !SlotBox::judgeSlotIsLock(slotType)) continue;
        if (accessoryBox_.getStrongestAccessory(slotType)) return true;
        // The blueprints depend on the slot type alone, so the first class with an empty slot
        // stands for the others.
        if (std::ranges::any_of(slotBox_.getSlotInfo(*airType, slotType).blueSids(), isOwned)) return true;
    }
    return false;
}

std::optional<int> AccessorySystemManager::getAirTypeBySid(int aircraftSid) {
    return isAircraftSid(aircraftSid) ? std::optional{aircraftClassOf(aircraftSid)} : std::nullopt;
}

double AccessorySystemManager::getAllAddByAirType(AccessoryStat stat, int airType) const {
    return sumAccessories(slotBox_.getInstalled(airType), stat);
}

double AccessorySystemManager::getAddBySid(AccessoryStat stat, int aircraftSid) const {
    const std::optional<int> airType = getAirTypeBySid(aircraftSid);
    return airType ? getAllAddByAirType(stat, *airType) : 0;
}

}  // namespace morvask
