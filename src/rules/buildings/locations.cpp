/*
 * Decides what may stand where in a city and from which level on. Base places come from a fixed
 * table, while the plant slots of the outside area follow a formula on their location number.
 * mayBuildAt joins the two questions, kind and level, and the remaining functions search a city's
 * buildings, which are keyed by location.
 */
#include "rules/buildings/locations.h"

#include <algorithm>

namespace morvask {
namespace {

using enum BuildingKind;

// Each row is location, kind, command-centre level and player level. A level left out is 0 and so
// asks for nothing. Keep the rows in ascending order of location, as basePlaces() promises.
constexpr BasePlace kBasePlaces[] = {
    {fixedBldLocation::center, CommandCentre},   {fixedBldLocation::planeOne, Hangar, 1},
    {fixedBldLocation::planeTwo, Hangar, 13},    {fixedBldLocation::study, ResearchCentre, 5},
    {fixedBldLocation::make, ModifyFactory, 13}, {fixedBldLocation::storeOne, Warehouse, 6},
    {fixedBldLocation::storeTwo, Warehouse, 11}, {fixedBldLocation::gold, Mint, 3},
    {fixedBldLocation::region, None, 5},         {fixedBldLocation::wish, None},
    {fixedBldLocation::command, None, 0, 7},     {fixedBldLocation::toResouce, None},
    {fixedBldLocation::arena, None, 0, 15},
};

/// The slots up to this one are open from the start; each later one takes two more levels.
constexpr int kLastStartingSlot = 104;
constexpr int kFirstTitaniumSlot = 130;
constexpr int kLevelsPerTitaniumSlot = 10;

}  // namespace

std::span<const BasePlace> basePlaces() {
    return kBasePlaces;
}

const BasePlace* findBasePlace(int location) {
    const auto* found = std::ranges::find(kBasePlaces, location, &BasePlace::location);
    return found == std::end(kBasePlaces) ? nullptr : found;
}

bool isBasePlaceOpen(int location, int centreLevel, int playerLevel) {
    const BasePlace* place = findBasePlace(location);
    return !place || (centreLevel >= place->centreLevel && playerLevel >= place->playerLevel);
}

int plantSlotLevel(int location) {
    // Titanium slots have their own scale: slot 130 opens at level 10, 131 at 20 and 134 at 50.
    if (location >= kFirstTitaniumSlot) return kLevelsPerTitaniumSlot * (location - kFirstTitaniumSlot + 1);
    // Slot 104 and those before it would come out at 0 or less and are raised to 1; slot 105 gives
    // 2 and slot 129 gives 50.
    return std::max(1, 2 * (location - kLastStartingSlot));
}

std::vector<BuildingKind> buildableKinds(int location) {
    // A place of kind None falls through to the range check, which returns an empty list because
    // base locations lie below the first plant slot.
    if (const BasePlace* place = findBasePlace(location); place && place->sid != None) return {place->sid};
    if (location < kFirstPlantSlot || location > kLastPlantSlot) return {};
    if (location >= kFirstTitaniumSlot) return {TitaniumPlant};
    return {SteelPlant, OilPlant, AluminiumPlant};
}

// The base table is asked first because isBasePlaceOpen answers true for any location outside it.
// plantSlotLevel checks no range, so it is the kind check in mayBuildAt that turns away numbers
// which are neither place nor slot.
bool isLocationOpen(int location, int centreLevel, int playerLevel) {
    return findBasePlace(location) ? isBasePlaceOpen(location, centreLevel, playerLevel)
                                   : centreLevel >= plantSlotLevel(location);
}

bool mayBuildAt(int location, BuildingKind sid, int centreLevel, int playerLevel) {
    return std::ranges::count(buildableKinds(location), sid) > 0 && isLocationOpen(location, centreLevel, playerLevel);
}

int levelAt(const BuildingInfos& buildings, int location) {
    const auto found = buildings.find(location);
    return found == buildings.end() ? 0 : found->second.level;
}

int highestLevelOf(const BuildingInfos& buildings, BuildingKind sid) {
    int highest = 0;
    for (const auto& [location, building] : buildings) {
        if (building.sid == sid) highest = std::max(highest, building.level);
    }
    return highest;
}

// The map is keyed by location, so an id needs a full scan. The pointer leads into the caller's
// map and lasts only as long as that entry.
const protocol::BuildingInfo* findBuildingById(const BuildingInfos& buildings, BuildingId id) {
    for (const auto& [location, building] : buildings) {
        if (building.id == id) return &building;
    }
    return nullptr;
}

}  // namespace morvask
