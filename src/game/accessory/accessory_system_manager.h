#pragma once

#include "game/accessory/accessory_box.h"
#include "game/accessory/slot_box.h"

namespace morvask {

/// The player's accessories and the slots they are installed in. An accessory serves every tier of its class.
class AccessorySystemManager : public Singleton<AccessorySystemManager> {
public:
    /// Takes the login's record. Both boxes stay, and so do their listeners.
    void decode(const protocol::AccessorySystemRecord& record);

    AccessoryBox& getAccessoryBox() { return accessoryBox_; }
    SlotBox& getSlotBox() { return slotBox_; }

    /// Whether some unlocked, empty slot could be filled now, from the warehouse or from a blueprint.
    bool judgeIsHasAccessoryOrBlueInstall() const;

    static std::optional<int> getAirTypeBySid(int aircraftSid);

    /// What a class's accessories add together: hit and dodge in points, the others in percent.
    double getAllAddByAirType(AccessoryStat stat, int airType) const;
    /// The same for the class of an aircraft; 0 for a sid that is none.
    double getAddBySid(AccessoryStat stat, int aircraftSid) const;

    double getLifeAddBySid(int sid) const { return getAddBySid(AccessoryStat::life, sid); }
    double getAttackAddBySid(int sid) const { return getAddBySid(AccessoryStat::attack, sid); }
    double getViolenceFreeAddBySid(int sid) const { return getAddBySid(AccessoryStat::violenceFree, sid); }
    double getViolenceInjuryAddBySid(int sid) const { return getAddBySid(AccessoryStat::violenceInjury, sid); }
    double getHitAddBySid(int sid) const { return getAddBySid(AccessoryStat::hit, sid); }
    double getDodgeAddBySid(int sid) const { return getAddBySid(AccessoryStat::dodge, sid); }

private:
    AccessoryBox accessoryBox_;
    SlotBox slotBox_{accessoryBox_};
};

}  // namespace morvask
