#pragma once

#include <algorithm>
#include <cstdint>
#include <limits>

#include "base/time_utils.h"

namespace morvask {

/// A level, and the points gathered towards the next.
struct LevelProgress {
    int level = 0;
    std::int64_t points = 0;

    bool operator==(const LevelProgress&) const = default;
};

int topPlayerLevel();

/// Carries experience into player levels. At the top level it stops at that level's need.
LevelProgress settlePlayerLevel(LevelProgress progress);

inline constexpr int kTopReputationLevel = 70;

/// The reputation it takes to leave `level`; the top level shows the need of the one before it.
int reputationNeed(int level);

/// Carries reputation into levels. At the top level what is left is dropped.
LevelProgress settleReputation(LevelProgress progress);

/// Carries VIP points into at most one level.
LevelProgress stepVipLevel(LevelProgress progress);

/// The most energy that the wire can say.
inline constexpr int kMostEnergy = 255;

/// The energy, and the time of its last recovery step.
struct EnergyState {
    int points = 0;
    Seconds recoverSec = 0;
};

/// Adds a point for each whole interval up to `now`. Recovery never passes the limit, and never takes away what is
/// above it.
EnergyState recoverEnergy(EnergyState energy, double now);

/// The diamonds that the next purchase of energy costs: 5 for the day's first, 5 more for each after it. The count of
/// today's purchases is the server's and may lie at either end of an int: one below 0 counts as none, and the price
/// is worked out in 64 bits and stops at the largest int.
constexpr int energyPrice(int purchasesToday) {
    const std::int64_t price = 5 * (std::int64_t{std::max(purchasesToday, 0)} + 1);
    return static_cast<int>(std::min<std::int64_t>(price, std::numeric_limits<int>::max()));
}

/// The full value of the lucky meter for the step from a command level to the next; 0 at the top.
int dominanceLuckyNeed(int dominanceLevel);

/// The aircraft that a command level adds to each squad position.
int dominanceExtraAircraft(int dominanceLevel);

/// The most aircraft that one squad position may hold.
int maxAircraftPerSlot(int playerLevel, int dominanceLevel, int seniorDLevel);

}  // namespace morvask
