/*
 * Works out how long city work takes for this player and what it costs in diamonds to finish it or
 * to fill missing resources. Times go through the player's city rules, with or without the factor
 * of the running activity. Prices build on those times or on the plain table time, and some also
 * pass in the VIP free time. Nothing is kept here: each call reads the current state of the
 * managers, so a result can change between calls.
 */
#include "game/city/building_diamond_calculation.h"

#include "game/activities/activity_manager.h"
#include "game/player/player_instance.h"
#include "game/player/vip_manager.h"
#include "game/research/technologies_info_mgr.h"
#include "rules/prices.h"

namespace morvask::BuildingDiamondCalculation {
namespace {

CityRules rules() {
    return PlayerInstance::get().cityRules();
}

double activityFactor() {
    // A factor of 1 stands for no open activity.
    return ActivityManager::get().rapidDevelopmentInfo.getOpenValue() ? RapidDevelopmentInfo::getReducePercent() : 1;
}

}  // namespace

double BuildConstructActualTime(double seconds) {
    return rules().buildTime(seconds, activityFactor());
}

double BuildConstructActualTimeNoActivity(double seconds) {
    // Leaves out the activity factor, even while the activity is open.
    return rules().buildTime(seconds);
}

double ScienceActualTime(double seconds) {
    return rules().researchTime(seconds, activityFactor());
}

double ScienceActualTimeNoActivity(double seconds) {
    return rules().researchTime(seconds);
}

double AircraftProActualTime(int location, double seconds) {
    // The location is passed on because production time depends on where the aircraft is made.
    return rules().productionTime(location, seconds, activityFactor());
}

double AircraftProActualTimeNoAcitvity(int location, double seconds) {
    return rules().productionTime(location, seconds);
}

Seconds GetVipFreeTime() {
    return VipManager::getVipFreeTime();
}

std::int64_t FreeTimeGetImmediateFinishDiamond(const protocol::BuildingInfo& building) {
    const BuildingLevelRow& step = levelRowOf(building);
    // Prices the time as shortened by the city rules and the activity, and hands over the free
    // time. Its counterpart below uses neither.
    return prices::atOnce(BuildConstructActualTime(static_cast<double>(step.upgradeTime)), step.need, GetVipFreeTime());
}

std::int64_t GetImmediateFinishDiamond(const protocol::BuildingInfo& building) {
    const BuildingLevelRow& step = levelRowOf(building);
    // Takes the step's time straight from the table, without the player's bonuses.
    return prices::atOnce(static_cast<double>(step.upgradeTime), step.need);
}

std::int64_t FreeTimeGetSpeedFinishDiamond(double remainingSec) {
    // The free time goes into this price. The two functions below price the same seconds without
    // it.
    return prices::speedUp(remainingSec, GetVipFreeTime());
}

std::int64_t GetSpeedFinishDiamond(double remainingSec) {
    return prices::hurry(remainingSec);
}

std::int64_t TimeSpeedFinishDiamond(double remainingSec) {
    return prices::hurry(remainingSec);
}

std::int64_t GemsNomalRecruitLogic(int count, int aircraftSid, int location) {
    const AircraftRow& aircraft = Aircraft_temp.at(aircraftSid);
    // Both time and cost are for one aircraft and are multiplied by the count before pricing: 10
    // aircraft at 30 seconds each are priced as one wait of 300 seconds. No free time is passed.
    return prices::atOnce(AircraftProActualTime(location, baseProductionTime(aircraft, location)) * count,
                          aircraft.upResourceCosts * count);
}

std::int64_t JudgeResIsEnough(const protocol::BuildingInfo& building) {
    // Compares the city's stock with the cost of the building's next step, and gives the diamonds
    // for what is missing.
    return prices::shortfall(UserInfo::get().city, levelRowOf(building).need);
}

std::int64_t JudgeResIsEnoughInScience(int researchSid) {
    // The cost depends on the level already reached, so it is looked up first.
    const int level = TechnologiesInfoMgr::get().getTechLevel(researchSid);
    return prices::shortfall(UserInfo::get().city, Science_research_temp.at(researchSid).costsFrom(level));
}

}  // namespace morvask::BuildingDiamondCalculation
