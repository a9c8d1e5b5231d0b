#pragma once

#include <cstdint>
#include <optional>
#include <string>

#include "protocol/aircraft/aircraft_slot_list.h"
#include "rules/resources/resource.h"
#include "rules/table.h"

namespace morvask {

/// There are four classes (Banshee, Patrol, Thunder, Fort) of five tiers; sid = 4 * (tier - 1) + class.
inline constexpr int kAircraftClasses = 4;
inline constexpr int kAircraftTiers = 5;

constexpr bool isAircraftSid(int sid) {
    return sid >= 1 && sid <= protocol::kAircraftKinds;
}
constexpr int aircraftClassOf(int sid) {
    return (sid - 1) % kAircraftClasses + 1;
}
constexpr int aircraftTierOf(int sid) {
    return (sid - 1) / kAircraftClasses + 1;
}
constexpr int aircraftSidOf(int tier, int aircraftClass) {
    return kAircraftClasses * (tier - 1) + aircraftClass;
}

/// How a class attacks; the value is the class.
enum class AttackType {
    AT_1 = 1,  ///< The front of every column.
    AT_2,      ///< A single target.
    AT_3,      ///< One column.
    AT_4,      ///< All targets.
};

/// So many of an aircraft or an item.
using SidCount = protocol::AwardEntry;

/// One aircraft kind. Statistics, prices and times are those of a single aircraft.
struct AircraftRow {
    int id;
    std::string name;
    int aircraftQuality;  ///< The tier.
    std::string describe;
    std::string describe2;
    int level;  ///< The hangar level that unlocks it.
    std::string forbitDes;
    std::string icon;
    std::string modelName;
    std::string picUrl;
    std::string showPic;
    double hp;
    double attack;
    std::string attackEffName;
    AttackType attackType;
    double hitRate;
    double dodge;
    double crit;
    double critResist;
    int capacity;  ///< Cargo on a march.
    double repairMoney;
    double repairGems;
    int upgradeTime;  ///< Seconds to produce.
    int time;         ///< Seconds to refit.
    int exp;
    int honor;
    ResourceCosts upResourceCosts;         ///< To produce.
    ResourceCosts resourceCosts;           ///< To refit; empty for a kind that is only produced.
    std::optional<SidCount> upCraftCosts;  ///< The aircraft that a refit consumes.
    double addHp;                          ///< Per strengthening level.
    double addAttack;                      ///< Per strengthening level.
    std::optional<SidCount> propCosts;     ///< Items, to produce or to refit.

    static AircraftRow fromJson(const Json& json);
};

/// A row that only labels something: a text key and an icon.
struct LabelRow {
    int id;
    std::string name;
    std::string icon;

    static LabelRow fromJson(const Json& json);
};

extern template class Table<AircraftRow>;
extern template class Table<LabelRow>;

inline const Table<AircraftRow> Aircraft_temp{"Aircraft_temp", &AircraftRow::id};
/// By attack type.
inline const Table<LabelRow> AircraftAttackType_temp{"AircraftAttackType_temp", &LabelRow::id};
/// The ten statistics of a squadron; the icons lie under "aircraft/aircraftBaseAttributeIcon/".
inline const Table<LabelRow> AircraftBaseAttribute_temp{"AircraftBaseAttribute_temp", &LabelRow::id};

}  // namespace morvask
