/*
 * Keeps a grid of accessory ids by class and slot type, with 0 for an empty slot, and mirrors it
 * in the airType of the accessories. Every id is written through put, which updates both sides
 * together. Installing and unloading then send their event and recompute the fight power, while
 * decode only sends events.
 */
#include "game/accessory/slot_box.h"

#include "game/player/player_instance.h"

namespace morvask {

std::array<int, kAccessoryQualities> SlotInfo::accessorySids() const {
    std::array<int, kAccessoryQualities> sids{};
    for (int quality = 0; quality < kAccessoryQualities; ++quality) sids[quality] = accessorySidOf(quality, slotType);
    return sids;
}

std::array<int, kAccessoryQualities> SlotInfo::blueSids() const {
    auto sids = accessorySids();
    for (int& sid : sids) sid = Accessory_temp.at(sid).bluePrintSid;
    return sids;
}

void SlotBox::decode(const protocol::AccessorySystemRecord& record) {
    // Old ids must go first. If accessory 5 moved from class 2 to class 1, the loop would mark it
    // for class 1, and put would then free it again on finding the old 5 in class 2.
    ids_ = {};
    for (int airType = 1; airType <= kAircraftClasses; ++airType) {
        for (int slotType = 1; slotType <= kAccessorySlotTypes; ++slotType) {
            put(record.slots[airType - 1][slotType - 1], airType, slotType);
            if (idAt(airType, slotType) != 0) dispatchEvent(EVT_INSTALL_ACCESSORY_REFRESH);
        }
    }
}

void SlotBox::put(int id, int airType, int slotType) {
    // A class or slot type out of range throws here, before anything has changed.
    int& held = ids_.at(airType - 1).at(slotType - 1);
    // Freeing comes before marking, so putting the same id back into its slot leaves it marked as
    // installed.
    accessories_.setAirType(held, std::nullopt);
    held = accessories_.find(id) ? id : 0;
    accessories_.setAirType(held, airType);
}

std::vector<AccessoryInfo> SlotBox::getInstalled(int airType) const {
    std::vector<AccessoryInfo> installed;
    for (const int id : ids_.at(airType - 1)) {
        if (const AccessoryInfo* accessory = accessories_.find(id)) installed.push_back(*accessory);
    }
    return installed;
}

void SlotBox::installAccessory(int id, int airType, int slotType) {
    put(id, airType, slotType);
    dispatchEvent(EVT_INSTALL_ACCESSORY_REFRESH);
    PlayerInstance::get().setPlayerFightLogic();
}

void SlotBox::unloadAccessory(int airType, int slotType) {
    put(0, airType, slotType);
    dispatchEvent(EVT_UNLOAD_ACCESSORY_REFRESH);
    PlayerInstance::get().setPlayerFightLogic();
}

bool SlotBox::judgeSlotIsLock(int slotType) {
    // Reaching the level is enough: with a lock at 10, a player of level 10 passes.
    return PlayerInstance::get().getPlayerLevel() >= slotLevelLock(slotType);
}

std::optional<int> SlotBox::judgeInstallId(int airType, int slotType) const {
    return idAt(airType, slotType) == 0 ? std::optional{airType} : std::nullopt;
}

std::optional<int> SlotBox::judgeAllAirTypeInstall(int slotType) const {
    // The lowest class wins: with class 1 filled and classes 2 and 3 empty, the result is 2.
    for (int airType = 1; airType <= kAircraftClasses; ++airType) {
        if (judgeInstallId(airType, slotType)) return airType;
    }
    return std::nullopt;
}

}  // namespace morvask
