#pragma once

#include <cstdint>

#include "base/callback.h"

/// The player's actions on research, by its sid. They work as those of building_command.h do.
namespace morvask::BuildingCommand {

void ScienceUpGradeNoDiamond(int sid, Callback<> finish = {});
void ScienceUpGradeHasDiamond(int sid, std::int64_t price, Callback<> finish = {});
void ScienceCancleUpGradeLogic(int sid, Callback<> finish = {});
/// Leaves the price to the server.
void ScienceSpeedUpGradeLogic(int sid, Callback<> finish = {});

}  // namespace morvask::BuildingCommand
