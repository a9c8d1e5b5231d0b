#pragma once

#include <cstdint>

#include "base/callback.h"
#include "protocol/buildings/buildings_info.h"

/// The player's actions on buildings. Research, items and production have theirs beside it, in the same namespace.
///
/// An action checks what it can, sends its request, and calls `finish` once the reply has updated the models. When
/// diamonds are short it offers the store instead; a refusal shows its text; neither calls `finish`. Asking whether the
/// price is all right is the caller's business (`askPrice`). An action on an order that has ended sends nothing. How
/// the request ended, whatever the ending, reaches the hook of a `whenEnded` or `onClickHeld` around the call.
namespace morvask::BuildingCommand {

using protocol::BuildingInfo;

// "HasDiamond" pays for missing resources with `price` diamonds. A building to construct is at level 0.

void constructBuildingNoDiamond(const BuildingInfo& building, Callback<> finish = {});
void constructBuildingHasDiamond(const BuildingInfo& building, std::int64_t price, Callback<> finish = {});
void UpGradeNoDiamond(const BuildingInfo& building, Callback<> finish = {});
void UpGradeHasDiamond(const BuildingInfo& building, std::int64_t price, Callback<> finish = {});
/// The next level at once, without an order.
void ImmediateFinish(const BuildingInfo& building);
void CancleUpGradeLogic(const BuildingInfo& building, Callback<> finish = {});
void SpeedUpGradeLogic(const BuildingInfo& building);
/// Within the VIP free time.
void SpeedUpGradeFreeLogic(const BuildingInfo& building);
/// Checks the price of the next queue too.
void BuyBuildQueue(Callback<> finish = {});

}  // namespace morvask::BuildingCommand
