/*
 * Computes how long marches fly and gather, what they carry and what scouting costs. Flight time
 * follows from distance and the player's speed bonuses. stationTime and collectedAfter both rest
 * on squadLoad, so a march is full at the moment its station time ends.
 */
#include "rules/world/march_rules.h"

#include <limits>

#include "base/calendar.h"
#include "base/math_util.h"
#include "rules/aircraft/aircraft_table.h"
#include "rules/game_cfg.h"

namespace morvask {
namespace {

constexpr int kTakeOffSeconds = 120;
constexpr int kSecondsPerCell = 10;
constexpr int kSpeedPercentPerResearchLevel = 5;

}  // namespace

int cellDistance(MapCell from, MapCell to) {
    return static_cast<int>(MathUtil::pointToPointDistance({from.x, from.y}, {to.x, to.y}));
}

double marchTime(MapCell from, MapCell to, const MarchSpeed& speed) {
    const int plain = kTakeOffSeconds + kSecondsPerCell * cellDistance(from, to);
    // Multiplying first keeps precision in the integer division. For 10 cells plain is 220, and
    // research level 2 makes it 22000 / 110 = 200; a boost halves that to 100, and 10 VIP percent
    // leaves 90.
    const int researched = plain * 100 / (100 + kSpeedPercentPerResearchLevel * speed.researchLevel);
    const double boosted = speed.isBoosted ? researched / 2.0 : researched;
    // A negative VIP percentage counts as 0 and does not slow the march.
    return boosted * (100 - std::max(speed.vipPercent, 0)) / 100;
}

std::int64_t squadLoad(const protocol::AircraftSlotList& squad) {
    std::int64_t load = 0;
    for (const auto& [sid, count] : squad) {
        // A sid without a row carries nothing. The product is taken in 64 bits, so a large count
        // does not overflow int.
        if (const AircraftRow* aircraft = Aircraft_temp.find(sid)) load += std::int64_t{aircraft->capacity} * count;
    }
    return load;
}

double stationTime(const protocol::March& march) {
    const auto load = static_cast<double>(squadLoad(march.armyExpeditionAircrafts));
    // Tested before the efficiency, so an empty squad is done at once even at a point that yields
    // nothing.
    if (load == 0) return 0;
    if (march.resourceEfficiency == 0) return std::numeric_limits<double>::infinity();
    // A load of 600 at 20 a minute takes 30 minutes, which is 1800 seconds.
    return load / static_cast<double>(march.resourceEfficiency) * kSecondsPerMinute;
}

double collectedAfter(const protocol::March& march, double seconds) {
    return std::min(seconds * static_cast<double>(march.resourceEfficiency) / kSecondsPerMinute,
                    static_cast<double>(squadLoad(march.armyExpeditionAircrafts)));
}

int scoutPrice(int level) {
    const auto& prices = GameCfg::SCOUNT_COST_MONEY;
    // The list starts at level 1, so level 0 and below pay its first price.
    return prices.at(std::clamp<int>(level, 1, prices.size()) - 1);
}

}  // namespace morvask
