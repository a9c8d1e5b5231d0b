#pragma once

#include "protocol/buildings/buildings_info.h"

/// The effective durations and the diamond prices for the player as they are now. Durations are unrounded seconds; a
/// "NoActivity" variant leaves out the rapid-development activity. A building may be one that is yet to be
/// constructed, at level 0.
namespace morvask::BuildingDiamondCalculation {

double BuildConstructActualTime(double seconds);
double BuildConstructActualTimeNoActivity(double seconds);
double ScienceActualTime(double seconds);
double ScienceActualTimeNoActivity(double seconds);
/// For one aircraft, at the building of that location.
double AircraftProActualTime(int location, double seconds);
double AircraftProActualTimeNoAcitvity(int location, double seconds);

/// The seconds at the end of a construction, upgrade or research that the player's VIP level makes free.
Seconds GetVipFreeTime();

/// The building's next step at once, its resources included.
std::int64_t FreeTimeGetImmediateFinishDiamond(const protocol::BuildingInfo& building);
/// The same from the table's own duration: no bonus, no activity and no free time.
std::int64_t GetImmediateFinishDiamond(const protocol::BuildingInfo& building);
/// Finishing a running construction, upgrade or research; 0 within the VIP free time.
std::int64_t FreeTimeGetSpeedFinishDiamond(double remainingSec);
/// Finishing a running production order or march; at least 1.
std::int64_t GetSpeedFinishDiamond(double remainingSec);
/// Finishing a running daily task; at least 1.
std::int64_t TimeSpeedFinishDiamond(double remainingSec);
/// So many aircraft at once.
std::int64_t GemsNomalRecruitLogic(int count, int aircraftSid, int location);

/// The diamonds that cover the resources missing for the next step; 0 exactly when none is missing.
std::int64_t JudgeResIsEnough(const protocol::BuildingInfo& building);
std::int64_t JudgeResIsEnoughInScience(int researchSid);

}  // namespace morvask::BuildingDiamondCalculation
