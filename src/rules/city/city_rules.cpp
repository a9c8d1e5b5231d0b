/*
 * Works out a city's storage, output and durations from its building levels, research and VIP
 * level. Building levels pick table rows, whose values are summed and then adjusted by
 * percentages. The free functions at the end cover growth over time and what an order of aircraft
 * takes, and need no city.
 */
#include "rules/city/city_rules.h"

#include <algorithm>
#include <cmath>

namespace morvask {
namespace {

// The first three are fractions, so 0.5 means 50 percent; the last is in seconds.
constexpr double kOutputBoost = 0.5;
constexpr double kOutputPerChapterBuffLevel = 0.05;
constexpr double kSpeedPerBuildingLevel = 0.05;
constexpr double kShortestBuildTime = 1;

int vipOutputPercent(const VipRow& vip, ResourceId resource) {
    switch (resource) {
        case ResourceId::Steel: return vip.steelAdd;
        case ResourceId::Oil: return vip.oilAdd;
        case ResourceId::Aluminium: return vip.siliconAdd;
        default: return 0;
    }
}

}  // namespace

// Only the capacity already includes its research bonus. The output stays bare because output()
// adds all its bonuses at once.
PlantYield CityRules::plants(ResourceId resource) const {
    std::int64_t output = 0;
    std::int64_t capacity = 0;
    for (const auto& [location, building] : buildings_) {
        if (building.sid != getResModelSid(resource)) continue;
        output += levelRowOf(building).output;
        capacity += levelRowOf(building).capacity;
    }
    return {static_cast<double>(output), withCapacityResearch(capacity)};
}

// A warehouse that is not built has level 0, so the table needs a row 0 for this lookup.
double CityRules::protectedCapacity() const {
    return withCapacityResearch(Warehouse1_temp.at(levelAt(buildings_, fixedBldLocation::storeOne)).capacity +
                                Warehouse1_temp.at(levelAt(buildings_, fixedBldLocation::storeTwo)).capacity);
}

double CityRules::commonCapacity() const {
    return withCapacityResearch(CommandCentre_temp.at(levelAt(buildings_, fixedBldLocation::center)).capacity) +
           protectedCapacity();
}

double CityRules::commonOutput() const {
    return static_cast<double>(CommandCentre_temp.at(levelAt(buildings_, fixedBldLocation::center)).output);
}

double CityRules::capacity(ResourceId resource) const {
    return plants(resource).capacity + commonCapacity();
}

double CityRules::output(ResourceId resource, bool isBoosted, int chapterBuffLevel) const {
    // The bonuses are added up before they are applied, not compounded: a boost, 10 percent VIP,
    // 20 percent research and chapter buff level 2 make 0.5 + 0.1 + 0.2 + 0.1 = 0.9, which
    // multiplies the output by 1.9.
    const double bonus = (isBoosted ? kOutputBoost : 0) + vipOutputPercent(vip_, resource) / 100.0 +
                         research_.output(resource) / 100.0 + kOutputPerChapterBuffLevel * chapterBuffLevel;
    return (plants(resource).output + commonOutput()) * (1 + bonus);
}

double CityRules::buildTime(double seconds, double factor) const {
    // Speed divides the time: 100 seconds at 25 percent speed take 80, and a factor of 0.8 makes
    // that 64. The minimum applies last, after the factor.
    return std::max(kShortestBuildTime, seconds / (1 + research_.buildingSpeed() / 100.0) * factor);
}

double CityRules::researchTime(double seconds, double factor) const {
    return seconds / speedAt(fixedBldLocation::study, vip_.techSpeed) * factor;
}

double CityRules::productionTime(int location, double seconds, double factor) const {
    // Refits at the modify factory and production elsewhere draw on different VIP bonuses.
    const int vipPercent = location == fixedBldLocation::make ? vip_.reconstructSpeed : vip_.produceSpeed;
    return seconds / speedAt(location, vipPercent) * factor;
}

double CityRules::withCapacityResearch(std::int64_t capacity) const {
    return static_cast<double>(capacity * (100 + research_.capacity())) / 100;
}

double CityRules::speedAt(int location, int vipPercent) const {
    // Building level 10 and 20 percent VIP give 1 + 0.5 + 0.2 = 1.7 times the speed. An empty
    // location adds nothing.
    return 1 + kSpeedPerBuildingLevel * levelAt(buildings_, location) + vipPercent / 100.0;
}

double grown(double amount, double capacity, double output, std::int64_t steps) {
    // An amount already at or above the capacity is kept, not cut down to it. The output check
    // also keeps the division below from dividing by zero.
    if (amount >= capacity || output <= 0) return amount;
    // The last step may overshoot: from 90 towards 100 at 4 a step, ceil(2.5) = 3 steps are the
    // most that count, which ends at 102.
    return amount + output * std::min(static_cast<double>(steps), std::ceil((capacity - amount) / output));
}

double baseProductionTime(const AircraftRow& aircraft, int location) {
    // Mind the field names: time is the refit and upgradeTime the production.
    return static_cast<double>(location == fixedBldLocation::make ? aircraft.time : aircraft.upgradeTime);
}

ProductionCost productionCost(const AircraftRow& aircraft, int count, bool isRefit) {
    ProductionCost cost{.resources = (isRefit ? aircraft.resourceCosts : aircraft.upResourceCosts) * count};
    // Only a refit uses up aircraft, while the item cost applies to both kinds of order. Each
    // count is per aircraft, so 2 apiece for an order of 5 comes to 10.
    if (isRefit && aircraft.upCraftCosts)
        cost.aircraft = {aircraft.upCraftCosts->sid, aircraft.upCraftCosts->count * count};
    if (aircraft.propCosts) cost.prop = {aircraft.propCosts->sid, aircraft.propCosts->count * count};
    return cost;
}

}  // namespace morvask
