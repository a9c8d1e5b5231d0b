#pragma once

#include <cstdint>

#include "base/callback.h"
#include "base/id.h"

namespace morvask {

// Each gives true when the player may go on, and otherwise shows why not.

/// Offers the store when the price is above the diamonds held.
bool checkDiamonds(std::int64_t price);

/// While queues can still be bought, a refusal offers that or a speed-up; `retry` runs when the speed-up has freed one.
bool checkBuildQueue(Callback<> retry);
bool checkResearchQueue();
/// Each hangar and the modify factory have their own.
bool checkProduceQueue(BuildingId buildingId);

/// Says that the VIP level allows no more build queues, and offers the VIP window.
void showBuildQueueLimit();

}  // namespace morvask
