#include <algorithm>
#include <vector>

#include "devserver/seeds.h"
#include "rules/aircraft/aircraft_table.h"

namespace morvask::devserver {

/// The latest kinds that each can make, as large as an order goes, and a kind ordered again in a smaller order, so that
/// the lists stay full for over twenty minutes of play. The other hangar is left free for a new order.
void seedRunningOrders(const Player& player) {
    const int hangarLevel = highestLevelOf(player.buildings(), BuildingKind::Hangar);
    for (const auto& [location, building] : player.buildings()) {
        const bool isRefit = building.sid == BuildingKind::ModifyFactory;
        const bool isTopHangar = building.sid == BuildingKind::Hangar && building.level == hangarLevel;
        if (building.level == 0 || !(isRefit || isTopHangar)) continue;
        std::vector<const AircraftRow*> kinds;
        for (const AircraftRow& aircraft : Aircraft_temp) {
            if (aircraft.level <= hangarLevel && (!isRefit || aircraft.upCraftCosts)) kinds.push_back(&aircraft);
        }
        std::ranges::sort(kinds, std::ranges::greater{}, &AircraftRow::level);
        for (int k = 0; k < player.vip().produceQueueCount && !kinds.empty(); ++k) {
            const AircraftRow& aircraft = *kinds[static_cast<std::size_t>(k) % kinds.size()];
            const int repeats = k / static_cast<int>(kinds.size());
            const int count = std::max(kLargestOrder - 40 * repeats, 20);
            const double each = player.rules().productionTime(location, baseProductionTime(aircraft, location),
                                                              player.durationFactor());
            const std::int64_t id = player.nextQueueId();
            player.city().aircraftProduceQueue.list[id] = {
                .id = id,
                .endTimeSec = player.endTimeAfter(each * count),
                .bid = building.id,
                .unitType = aircraft.id,
                .unitNum = count,
                .recruitType = isRefit ? RecruitType::Refit : RecruitType::Production};
        }
    }
}

}  // namespace morvask::devserver
