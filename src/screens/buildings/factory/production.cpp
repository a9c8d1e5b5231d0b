/*
 * Answers what a building can produce, whether a kind is unlocked, how long it takes and what it
 * costs. The answers are worked out from the rule tables and the player's present state, with
 * nothing kept between calls.
 */
#include "screens/buildings/factory/production.h"

#include "game/city/building_diamond_calculation.h"
#include "game/player/player_instance.h"
#include "rules/city/city_rules.h"

namespace morvask {

std::vector<Production> Production::at(BuildingSite site) {
    std::vector<Production> kinds;
    for (const AircraftRow& aircraft : Aircraft_temp) {
        const Production kind{site, aircraft.id};
        // A refit is listed only for aircraft with `upCraftCosts`; other production takes in the
        // whole table.
        if (!kind.isRefit() || aircraft.upCraftCosts) kinds.push_back(kind);
    }
    return kinds;
}

bool Production::isUnlocked() const {
    // Refits go by the hangar's level, not by that of the building that does them.
    const int level = isRefit() ? PlayerInstance::get().getBldLevelBySid(BuildingKind::Hangar) : site.info().level;
    return aircraft().level <= level;
}

bool Production::canBuyAtOnce() const {
    return !isRefit() && aircraftTierOf(sid) < kAircraftTiers;
}

double Production::duration() const {
    return BuildingDiamondCalculation::AircraftProActualTime(site.location,
                                                             baseProductionTime(aircraft(), site.location));
}

double Production::usualDuration() const {
    return BuildingDiamondCalculation::AircraftProActualTimeNoAcitvity(site.location,
                                                                       baseProductionTime(aircraft(), site.location));
}

std::vector<Requirement> Production::costsOf(int count) const {
    const ProductionCost cost = productionCost(aircraft(), count, isRefit());
    std::vector<Requirement> rows = Requirement::resources(cost.resources);
    if (cost.aircraft.count > 0) rows.push_back(Requirement::aircraft(cost.aircraft));
    if (cost.prop.count > 0) rows.push_back(Requirement::prop(cost.prop));
    return rows;
}

int Production::mostAffordable() const {
    double most = kLargestOrder;
    for (const Requirement& cost : costsOf(1)) {
        // The scarcest cost decides: 900 held at 200 each gives 4.5, 1000 at 300 gives 3.33, and
        // the cast below cuts that to 3. A need of 0 sets no limit and would divide by zero.
        if (cost.needed > 0) most = std::min(most, cost.held / cost.needed);
    }
    return static_cast<int>(most);
}

}  // namespace morvask
