#pragma once

#include "base/callback.h"
#include "game/world/march_target_info.h"
#include "protocol/aircraft/aircraft_slot_list.h"
#include "protocol/award/award_data.h"
#include "protocol/honour/honour_messages.h"

/// The player's actions on marches, squads, settings and honour. They work as those of building_command.h do. An award
/// that `finish` gets has been granted.
namespace morvask::Command {

using protocol::AircraftSlotList;
using AwardCallback = Callback<const protocol::AwardData&>;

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

// Each sends one word of switches as it stands in SetStates.

void SetPayCommand();
void SetNoticeCommand();
void SetCommonCommand();

// Honour, sharing and the city's look

void upgradeSeniorDLevel(Callback<> finish = {});
void getHonorGoodsInfo(Callback<const std::vector<protocol::HonorGoods>&> finish);
void exchangeHonorGoods(const protocol::HonorGoods& goods, Callback<> finish = {});
/// The day's medal award, to be shown; it is not granted.
void checklGetMedal(AwardCallback finish);
void getMedal(AwardCallback finish = {});
void faceBookShare(AwardCallback finish = {});
void changeCityShowType(int showType, Callback<> finish = {});

}  // namespace morvask::Command
