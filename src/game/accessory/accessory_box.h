#pragma once

#include <map>
#include <vector>

#include "base/event.h"
#include "rules/accessory/accessory_info.h"

namespace morvask {

/// Every accessory that the player owns. Each change is announced and then recomputes the fight power.
class AccessoryBox final : public EventDispatcher {
public:
    /// After a login has replaced the records, for views to redraw whole.
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};
    static constexpr Event<> EVT_DECOMPOSE_ACCESSORY_REFRESH{"evt_decompose_accessory_refresh"};
    static constexpr Event<> EVT_PORT_ACCESSORY_REFRESH{"evt_port_accessory_refresh"};
    static constexpr Event<> EVT_LEVEL_UP_SUCCESS_REFRESH{"evt_level_up_success_refresh"};
    static constexpr Event<> EVT_REFORM_SUCCESS_REFRESH{"evt_reform_success_refresh"};

    /// Takes the login's list, without an event. Records of unknown kinds are left out.
    void decode(const std::vector<protocol::AccessoryRecord>& records);

    /// Null when there is none; good until the box changes.
    const AccessoryInfo* find(int id) const;
    /// The free accessories, highest kind first.
    std::vector<AccessoryInfo> getShowAccessoryInfos() const;
    /// The free accessory of the highest quality for a slot type.
    std::optional<AccessoryInfo> getStrongestAccessory(int slotType) const;

    /// Adds an accessory or replaces its record; one that is installed stays so.
    void refreshOneAccessory(const protocol::AccessoryRecord& record);
    void levelUpSuccess(int id);
    void reformSuccess(int id);
    void decomposeAccessory(int id);
    /// For the slots, which announce the change themselves.
    void setAirType(int id, std::optional<int> airType);

    // A batch takes the free accessories of the selected qualities.
    bool judgeIsBatchDecomposeAccessory(QualitySelection selection) const;
    std::vector<SidCount> getBatchDecomposeAccessoryBlueFragNum(QualitySelection selection) const;
    std::int64_t getBatchDecomposeAccessoryCoinsByQuality(QualitySelection selection) const;
    void batchDecomposeAccessoryByQuality(QualitySelection selection);

private:
    void store(const protocol::AccessoryRecord& record);
    std::vector<AccessoryInfo> selected(QualitySelection selection) const;
    void announce(const Event<>& event);

    std::map<int, AccessoryInfo> accessoryInfos_;
};

}  // namespace morvask
