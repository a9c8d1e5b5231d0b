#pragma once

#include "base/callback.h"
#include "protocol/props/props_info.h"

/// The player's actions on items. They work as those of building_command.h do, and each ends with a toast.
namespace morvask::BuildingCommand {

void UseProp(PropSid sid, Callback<> finish = {});
void BuyAndUseProp(PropSid sid, Callback<> finish = {});
void BuyProp(PropSid sid, Callback<> finish = {});

}  // namespace morvask::BuildingCommand
