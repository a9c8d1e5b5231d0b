#pragma once

#include <vector>

#include "protocol/honour/honour_messages.h"
#include "screens/common/actions/award_callback.h"

/// The player's own settings, honour, sharing and the city's look. They work as those of building_command.h do.
namespace morvask::Command {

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
