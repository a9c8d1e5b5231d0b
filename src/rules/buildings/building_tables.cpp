/*
 * Loads the building tables and finds the right one for a building. A building's kind selects its
 * level table and its level selects the row in it, while names come from the kind table except for
 * the doubled buildings.
 */
#include "rules/buildings/building_tables.h"

#include "rules/buildings/locations.h"

namespace morvask {

BuildingKindRow BuildingKindRow::fromJson(const Json& json) {
    return {json.get<BuildingKind>("id"), json.get<std::string>("name"), json.get<std::string>("levalInfosPara"),
            json.get<std::string>("icon")};
}

BuildingLevelRow BuildingLevelRow::fromJson(const Json& json) {
    // The last three columns may be absent from a row and then read as 0; the first three have no
    // default.
    return {json.get<int>("level"),
            json.get<ResourceCosts>("need"),
            json.get<Seconds>("upgradeTime"),
            json.get<std::int64_t>("capacity", 0),
            json.get<std::int64_t>("output", 0),
            json.get<int>("accSpeed", 0)};
}

const BuildingLevels& getBuildingResTable(BuildingKind sid) {
    // The order must follow the numbers of BuildingKind, which start at 1 here: kind 1 reads index
    // 0 and kind 10 reads index 9.
    static constexpr std::array tables{&CommandCentre_temp, &Build_aircraftFactory_temp,
                                       &Science_temp,       &TransformFactory_temp,
                                       &Warehouse1_temp,    &Money_temp,
                                       &Steel_temp,         &Oil_temp,
                                       &Aluminium_temp,     &Titanium_temp};
    // A sid of 0 wraps round to a huge index, so at() throws for it as it does for a sid past the
    // last table.
    return *tables.at(static_cast<std::size_t>(sid) - 1);
}

const BuildingLevelRow& levelRowOf(const protocol::BuildingInfo& building) {
    return getBuildingResTable(building.sid).at(building.level);
}

std::string buildingNameKey(BuildingKind sid, int location) {
    // Any location other than the first one gets the second building's name.
    if (sid == BuildingKind::Warehouse) return location == fixedBldLocation::storeOne ? "uc148" : "uc149";
    if (sid == BuildingKind::Hangar) return location == fixedBldLocation::planeOne ? "uc150" : "uc151";
    return Build_temp.at(sid).name;
}

template class Table<BuildingKindRow, BuildingKind>;

}  // namespace morvask
