#pragma once

#include <array>

#include "protocol/aircraft/aircraft_slot_list.h"
#include "protocol/mail/mail_headers.h"
#include "protocol/world/node_info.h"

namespace morvask {

enum class ScoutType { ResourcePoint = 1, City, HeldResourcePoint };

namespace protocol {

/// What a scout has seen. It is filed with the battle reports, and draws its id from theirs.
struct ScoutInfo : BaseMailInfo {
    ScoutType scoutType = ScoutType::ResourcePoint;
    int x = 0;
    int y = 0;
    /// Of a resource point: what it yields, and how much a minute.
    MapNodeResLocType resourceType = MapNodeResLocType::RES_GOLD;
    std::int64_t resourceEfficiency = 0;
    /// The player's name, or the point's as "oil_mine.17".
    std::string targetName2;
    /// Whose troops hold the point.
    std::string garrisonName;
    std::int64_t fightValue = 0;
    AircraftSlotList defendAircrafts{};
    /// Of a city: what is open to plunder, from resource 1 on.
    std::optional<std::array<std::int64_t, 5>> robResources;

    void fields(Wire& wire);
};

}  // namespace protocol
}  // namespace morvask
