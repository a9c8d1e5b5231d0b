#pragma once

#include <cstdint>

#include "base/callback.h"
#include "base/id.h"
#include "engine/scene/node.h"
#include "protocol/production/aircraft_produce_queue.h"

/// The player's actions on the production and refit of aircraft. They work as those of building_command.h do.
namespace morvask::BuildingCommand {

/// A count of 0 means that the resources do not suffice.
void NomalRecruitCommand(int sid, BuildingId buildingId, int count, RecruitType type, Callback<> finish = {});
void SpeedNomalRecruitCommand(std::int64_t orderId, std::int64_t price, Callback<> finish = {});
void CancleNomalRecruitCommand(std::int64_t orderId, Callback<> finish = {});
/// The aircraft at once. On the way to the store, the pop-up around `oneClickView` is closed.
void GemsNomalRecruitCommand(int sid, BuildingId buildingId, int count, std::int64_t price, Callback<> finish = {},
                             Handle<Node> oneClickView = {});

}  // namespace morvask::BuildingCommand
