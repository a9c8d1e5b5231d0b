#pragma once

#include "base/callback.h"
#include "engine/scene/node.h"
#include "protocol/buildings/buildings_info.h"
#include "protocol/production/aircraft_produce_queue.h"
#include "protocol/props/props_info.h"

/// The player's actions on buildings, research, items and production.
///
/// An action checks what it can, sends its request, and calls `finish` once the reply has updated the models. When
/// diamonds are short it offers the store instead; a refusal shows its text; neither calls `finish`. Asking whether the
/// price is all right is the caller's business (`askPrice`). An action on an order that has ended sends nothing. How
/// the request ended, whatever the ending, reaches the hook of a `whenEnded` or `onClickHeld` around the call.
namespace morvask::BuildingCommand {

using protocol::BuildingInfo;

// Buildings. "HasDiamond" pays for missing resources with `price` diamonds. A building to construct is at level 0.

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

// Research, by its sid

void ScienceUpGradeNoDiamond(int sid, Callback<> finish = {});
void ScienceUpGradeHasDiamond(int sid, std::int64_t price, Callback<> finish = {});
void ScienceCancleUpGradeLogic(int sid, Callback<> finish = {});
/// Leaves the price to the server.
void ScienceSpeedUpGradeLogic(int sid, Callback<> finish = {});

// Items. Each ends with a toast.

void UseProp(PropSid sid, Callback<> finish = {});
void BuyAndUseProp(PropSid sid, Callback<> finish = {});
void BuyProp(PropSid sid, Callback<> finish = {});

// Production and refit

/// A count of 0 means that the resources do not suffice.
void NomalRecruitCommand(int sid, BuildingId buildingId, int count, RecruitType type, Callback<> finish = {});
void SpeedNomalRecruitCommand(std::int64_t orderId, std::int64_t price, Callback<> finish = {});
void CancleNomalRecruitCommand(std::int64_t orderId, Callback<> finish = {});
/// The aircraft at once. On the way to the store, the pop-up around `oneClickView` is closed.
void GemsNomalRecruitCommand(int sid, BuildingId buildingId, int count, std::int64_t price, Callback<> finish = {},
                             Handle<Node> oneClickView = {});

}  // namespace morvask::BuildingCommand
