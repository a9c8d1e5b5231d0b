#pragma once

#include <span>

#include "protocol/buildings/buildings_info.h"

namespace morvask {

/// The places of the base.
namespace fixedBldLocation {
inline constexpr int center = 1;
inline constexpr int planeOne = 2;
inline constexpr int planeTwo = 3;
inline constexpr int study = 4;
/// The modify factory.
inline constexpr int make = 5;
inline constexpr int storeOne = 6;
inline constexpr int storeTwo = 7;
inline constexpr int gold = 8;
/// The alliance entrance.
inline constexpr int region = 9;
inline constexpr int wish = 10;
/// The aircraft laboratory.
inline constexpr int command = 11;
/// The passage to the outside area.
inline constexpr int toResouce = 12;
inline constexpr int arena = 13;
}  // namespace fixedBldLocation

/// The plant slots of the outside area.
inline constexpr int kFirstPlantSlot = 101;
inline constexpr int kLastPlantSlot = 134;

/// What a place of the base holds, and from when on.
struct BasePlace {
    int location;
    /// None for a place without a building record.
    BuildingKind sid;
    int centreLevel = 0;
    int playerLevel = 0;
};

/// By ascending location.
std::span<const BasePlace> basePlaces();

/// Null for a location that is not on the base.
const BasePlace* findBasePlace(int location);

/// Whether a place of the base is unlocked; true for every other location.
bool isBasePlaceOpen(int location, int centreLevel, int playerLevel);

/// The command-centre level at which a plant slot opens.
int plantSlotLevel(int location);

/// The kinds that may be built at a location of the base or the outside area.
std::vector<BuildingKind> buildableKinds(int location);

/// Whether a place of the base or a plant slot is open at these levels.
bool isLocationOpen(int location, int centreLevel, int playerLevel);

/// Whether a building of that kind may be put up there now: a kind the location takes, where it is open.
bool mayBuildAt(int location, BuildingKind sid, int centreLevel, int playerLevel);

/// A city's buildings by location.
using BuildingInfos = std::map<int, protocol::BuildingInfo>;

/// 0 for an empty location.
int levelAt(const BuildingInfos& buildings, int location);

/// The highest level among the buildings of a kind; 0 without one.
int highestLevelOf(const BuildingInfos& buildings, BuildingKind sid);

/// Null when no building has that id.
const protocol::BuildingInfo* findBuildingById(const BuildingInfos& buildings, BuildingId id);

}  // namespace morvask
