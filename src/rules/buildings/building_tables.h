#pragma once

#include "protocol/buildings/buildings_info.h"
#include "rules/resources/resource.h"

namespace morvask {

struct BuildingKindRow {
    BuildingKind id;
    std::string name;
    /// The text key of the level description.
    std::string levalInfosPara;
    std::string icon;

    static BuildingKindRow fromJson(const Json& json);
};

/// A building at one level, and the step from there to the next. Row 0's step is the construction.
struct BuildingLevelRow {
    int level;
    ResourceCosts need;
    Seconds upgradeTime;
    /// 0 for the kinds that store nothing, produce nothing or do no research.
    std::int64_t capacity;
    /// Per minute.
    std::int64_t output;
    int accSpeed;

    static BuildingLevelRow fromJson(const Json& json);
};

using BuildingLevels = Table<BuildingLevelRow>;

extern template class Table<BuildingKindRow, BuildingKind>;

inline const Table<BuildingKindRow, BuildingKind> Build_temp{"Build_temp", &BuildingKindRow::id};
inline const BuildingLevels CommandCentre_temp{"CommandCentre_temp", &BuildingLevelRow::level};
inline const BuildingLevels Build_aircraftFactory_temp{"Build_aircraftFactory_temp", &BuildingLevelRow::level};
inline const BuildingLevels Science_temp{"Science_temp", &BuildingLevelRow::level};
inline const BuildingLevels TransformFactory_temp{"TransformFactory_temp", &BuildingLevelRow::level};
inline const BuildingLevels Warehouse1_temp{"Warehouse1_temp", &BuildingLevelRow::level};
inline const BuildingLevels Money_temp{"Money_temp", &BuildingLevelRow::level};
inline const BuildingLevels Steel_temp{"Steel_temp", &BuildingLevelRow::level};
inline const BuildingLevels Oil_temp{"Oil_temp", &BuildingLevelRow::level};
inline const BuildingLevels Aluminium_temp{"Aluminium_temp", &BuildingLevelRow::level};
inline const BuildingLevels Titanium_temp{"Titanium_temp", &BuildingLevelRow::level};

/// Throws for a sid that is no kind.
const BuildingLevels& getBuildingResTable(BuildingKind sid);

/// The row of the building's present level.
const BuildingLevelRow& levelRowOf(const protocol::BuildingInfo& building);

/// The kind of plant that produces a resource.
constexpr BuildingKind getResModelSid(ResourceId resource) {
    return static_cast<BuildingKind>(static_cast<int>(resource) + static_cast<int>(BuildingKind::Warehouse));
}

/// The text key of one building's name: the two hangars and the two warehouses have a name each.
std::string buildingNameKey(BuildingKind sid, int location);

/// The diamond prices of the extra build queues, in the order they are bought.
inline constexpr std::array kBuildQueuePrices{498, 1998, 9998};

}  // namespace morvask
