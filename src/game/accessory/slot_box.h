#pragma once

#include <array>
#include <optional>
#include <vector>

#include "game/accessory/accessory_box.h"

namespace morvask {

/// One accessory slot of an aircraft class.
struct SlotInfo {
    int airType = 0;
    int slotType = 0;
    int id = 0;  ///< The installed accessory; 0 when the slot is empty.

    int getLockLevel() const { return slotLevelLock(slotType); }
    /// The kinds that fit, and their blueprints, in quality order.
    std::array<int, kAccessoryQualities> accessorySids() const;
    std::array<int, kAccessoryQualities> blueSids() const;
};

/// The six slots of each of the four aircraft classes. An accessory's `airType` is set exactly while a slot holds it.
class SlotBox final : public EventDispatcher {
public:
    /// After a login has replaced the records, for views to redraw whole.
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};
    static constexpr Event<> EVT_INSTALL_ACCESSORY_REFRESH{"evt_install_accessory_refresh"};
    static constexpr Event<> EVT_UNLOAD_ACCESSORY_REFRESH{"evt_unload_accessory_refresh"};

    explicit SlotBox(AccessoryBox& accessories) : accessories_{accessories} {}

    /// Takes the login's slots once the accessories are there. An id without an accessory is an empty slot.
    void decode(const protocol::AccessorySystemRecord& record);

    /// Classes and slot types count from 1.
    SlotInfo getSlotInfo(int airType, int slotType) const { return {airType, slotType, idAt(airType, slotType)}; }
    /// The accessories of a class in slot order.
    std::vector<AccessoryInfo> getInstalled(int airType) const;

    /// Frees the accessory that was in the slot.
    void installAccessory(int id, int airType, int slotType);
    void unloadAccessory(int airType, int slotType);

    /// True when the slot type is *un*locked; the same for every class.
    static bool judgeSlotIsLock(int slotType);
    /// The class, when its slot is empty.
    std::optional<int> judgeInstallId(int airType, int slotType) const;
    /// The first class whose slot of that type is empty.
    std::optional<int> judgeAllAirTypeInstall(int slotType) const;

private:
    int idAt(int airType, int slotType) const { return ids_.at(airType - 1).at(slotType - 1); }
    void put(int id, int airType, int slotType);

    AccessoryBox& accessories_;
    std::array<std::array<int, kAccessorySlotTypes>, kAircraftClasses> ids_{};
};

}  // namespace morvask
