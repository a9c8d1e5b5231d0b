#pragma once

#include "rules/buildings/building_tables.h"
#include "rules/buildings/locations.h"
#include "rules/player/vip_table.h"
#include "rules/research/research_levels.h"

namespace morvask {

/// Resources grow in steps of this many seconds.
inline constexpr Seconds kGrowthStep = 60;

/// What every duration is multiplied by while the rapid-development activity is open.
inline constexpr double kRapidDevelopmentFactor = 0.8;

/// What a resource's plants give together: per minute and without bonuses, and their storage.
struct PlantYield {
    double output = 0;
    double capacity = 0;
};

/// The capacities, outputs and durations that follow from a city's buildings, research and VIP level. Nothing is
/// rounded. It refers to what it is made from: make one, ask, and let it go.
class CityRules {
public:
    CityRules(const BuildingInfos& buildings, const protocol::LevelList& research, int vipLevel)
        : buildings_{buildings}, research_{research}, vip_{vipRow(vipLevel)} {}

    PlantYield plants(ResourceId resource) const;
    /// How much of each resource plunder cannot take.
    double protectedCapacity() const;
    /// What the command centre and the warehouses store of each resource, and what the centre makes of each.
    double commonCapacity() const;
    double commonOutput() const;
    double capacity(ResourceId resource) const;
    /// Per minute, with every bonus.
    double output(ResourceId resource, bool isBoosted, int chapterBuffLevel) const;

    /// The effective seconds of a base duration. `factor` is an activity's reduction.
    double buildTime(double seconds, double factor = 1) const;
    double researchTime(double seconds, double factor = 1) const;
    double productionTime(int location, double seconds, double factor = 1) const;

private:
    double withCapacityResearch(std::int64_t capacity) const;
    double speedAt(int location, int vipPercent) const;

    const BuildingInfos& buildings_;
    ResearchBonus research_;
    const VipRow& vip_;
};

/// An amount after so many growth steps. Each step that starts below the capacity adds a whole `output`.
double grown(double amount, double capacity, double output, std::int64_t steps);

/// The base seconds that one aircraft takes at a location: the modify factory refits, a hangar produces.
double baseProductionTime(const AircraftRow& aircraft, int location);

/// What an order of aircraft takes.
struct ProductionCost {
    ResourceCosts resources;
    /// The aircraft that a refit uses up, and the items that the top tier needs; a count of 0 for none.
    protocol::AwardEntry aircraft;
    protocol::AwardEntry prop;
};

ProductionCost productionCost(const AircraftRow& aircraft, int count, bool isRefit);

/// The most aircraft in one order.
inline constexpr int kLargestOrder = 100;

}  // namespace morvask
