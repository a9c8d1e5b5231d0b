#pragma once

#include <cstdint>
#include <map>
#include <vector>

#include "protocol/aircraft/aircraft_slot_list.h"
#include "protocol/wire_map.h"

namespace morvask::protocol {

/// Aircraft in the base that are not in the defence squad, on a march or waiting for repair.
struct IdleAircrafts {
    /// The first count belongs to sid 1.
    std::vector<std::int64_t> nums = std::vector<std::int64_t>(kAircraftKinds);

    std::int64_t& of(int sid) { return nums.at(sid - 1); }
    std::int64_t of(int sid) const { return nums.at(sid - 1); }

    void fields(Wire& wire) {
        wire.list(Count::u8, nums, [&](std::int64_t& num) { wire.u32(num); });
    }
};

/// Aircraft that wait for repair. An entry may hold 0.
struct RepairAircrafts {
    std::map<int, std::int64_t> numBySid;

    void fields(Wire& wire) {
        wireMap(wire, Count::u8, numBySid, [&](int& sid, std::int64_t& num) {
            wire.u16(sid);
            wire.u32(num);
        });
    }
};

/// The city record's aircraft, between the production queue and the marches.
struct AircraftBoxRecord {
    IdleAircrafts idle;
    RepairAircrafts repair;
    AircraftSlotList defence;

    void fields(Wire& wire) {
        wire.record(idle);
        wire.record(repair);
        wire.record(defence);
    }
};

}  // namespace morvask::protocol
