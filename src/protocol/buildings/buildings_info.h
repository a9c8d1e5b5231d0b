/*
 * Holds the buildings by location and the running orders by building id, so a location has one
 * building and a building one order at most. Neither list sends a separate key: it is taken from
 * each record after the record is read.
 */
#pragma once

#include "base/time_utils.h"
#include "protocol/keyed_list.h"

namespace morvask {

/// A building's sid.
enum class BuildingKind {
    // Sent as a u16, from None as 0 and CommandCentre as 1 to TitaniumPlant as 10. A kind inserted
    // in the middle would shift the numbers of all after it.
    None,
    CommandCentre,
    Hangar,
    ResearchCentre,
    ModifyFactory,
    Warehouse,
    Mint,
    SteelPlant,
    OilPlant,
    AluminiumPlant,
    TitaniumPlant,
};

namespace protocol {

struct BuildingInfo {
    BuildingKind sid = BuildingKind::None;
    BuildingId id;
    /// 0 while it is being constructed.
    int level = 0;
    int location = 0;

    void fields(Wire& wire) {
        wire.u16(sid);
        wire.u16(id);
        wire.u8(level);
        wire.u8(location);
    }
};

/// A running construction or upgrade.
struct BuildOrder {
    std::int64_t id = 0;
    Seconds endTimeSec = 0;
    BuildingId buildingId;

    void fields(Wire& wire) {
        wire.u32(id);
        wire.u32(endTimeSec);
        wire.u32(buildingId);
    }
};

struct BuildingsInfo {
    /// By location.
    std::map<int, BuildingInfo> infos;
    /// By building id.
    std::map<BuildingId, BuildOrder> buildQueue;

    void fields(Wire& wire) {
        keyedList(wire, Count::u8, infos, &BuildingInfo::location);
        keyedList(wire, Count::u8, buildQueue, &BuildOrder::buildingId);
    }
};

}  // namespace protocol
}  // namespace morvask
