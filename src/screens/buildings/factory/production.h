#pragma once

#include <vector>

#include "rules/aircraft/aircraft_table.h"
#include "screens/buildings/construction/building_site.h"
#include "screens/common/popups/res_view.h"

namespace morvask {

/// One aircraft kind at one building: a hangar produces it from resources, the modify factory refits it from the tier
/// below.
struct Production {
    BuildingSite site;
    int sid = 0;

    /// The kinds that a building makes, by ascending sid.
    static std::vector<Production> at(BuildingSite site);

    const AircraftRow& aircraft() const { return Aircraft_temp.at(sid); }
    bool isRefit() const { return site.sid == BuildingKind::ModifyFactory; }
    /// A refit goes by the better hangar.
    bool isUnlocked() const;
    bool canBuyAtOnce() const;
    /// For one aircraft: as things stand, and without the rapid-development activity.
    double duration() const;
    double usualDuration() const;
    std::vector<Requirement> costsOf(int count) const;
    /// The largest order that the player can pay for.
    int mostAffordable() const;
};

}  // namespace morvask
