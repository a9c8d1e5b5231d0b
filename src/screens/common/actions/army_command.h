#pragma once

#include "base/callback.h"
#include "game/world/march_target_info.h"
#include "protocol/aircraft/aircraft_slot_list.h"

/// The player's actions on marches, squads and aircraft repair. They work as those of building_command.h do.
namespace morvask::Command {

using protocol::AircraftSlotList;

// Marches

/// A toast follows a frame after `finish`, which may have closed the window.
void sendArmy(const MarchTargetInfo& target, bool isAttackOnly, const AircraftSlotList& squad, Callback<> finish = {});
/// That toast alone.
void announceMarch(MapCell target);
void withDrawArmy(std::int64_t marchId, Callback<> finish = {});
void speedCollect(std::int64_t price, std::int64_t marchId);

// Defence, formations and repair

void setDefence(const AircraftSlotList& squad, Callback<> finish = {});
/// Formations count from 0.
void setFormation(int index, const AircraftSlotList& squad, Callback<> finish = {});
void setDefalutFormation(int index, Callback<> finish = {});
/// One kind that the player can pay for is enough; the server repairs what it can.
void repairAllAircraft(bool useDiamonds, Callback<> finish = {});
void repairSingleAircraft(int sid, bool useDiamonds, Callback<> finish = {});

}  // namespace morvask::Command
