/*
 * Builds aircraft rows and the small id, name and icon rows from JSON, and instantiates the table
 * templates for both.
 */
#include "rules/aircraft/aircraft_table.h"

namespace morvask {

AircraftRow AircraftRow::fromJson(const Json& json) {
    // Designated initialisers must follow the order in which the fields are declared, so a new
    // field goes in the same place in both. resourceCosts falls back to an empty value when its
    // key is absent, while upCraftCosts and propCosts are read as optional, so code that uses them
    // has to allow for there being none.
    return {
        .id = json.get<int>("id"),
        .name = json.get<std::string>("name"),
        .aircraftQuality = json.get<int>("aircraftQuality"),
        .describe = json.get<std::string>("describe"),
        .describe2 = json.get<std::string>("describe2"),
        .level = json.get<int>("level"),
        .forbitDes = json.get<std::string>("forbitDes"),
        .icon = json.get<std::string>("icon"),
        .modelName = json.get<std::string>("modelName"),
        .picUrl = json.get<std::string>("picUrl"),
        .showPic = json.get<std::string>("showPic"),
        .hp = json.get<double>("hp"),
        .attack = json.get<double>("attack"),
        .attackEffName = json.get<std::string>("attackEffName"),
        .attackType = json.get<AttackType>("attackType"),
        .hitRate = json.get<double>("hitRate"),
        .dodge = json.get<double>("dodge"),
        .crit = json.get<double>("crit"),
        .critResist = json.get<double>("critResist"),
        .capacity = json.get<int>("capacity"),
        .repairMoney = json.get<double>("repairMoney"),
        .repairGems = json.get<double>("repairGems"),
        .upgradeTime = json.get<int>("upgradeTime"),
        .time = json.get<int>("time"),
        .exp = json.get<int>("exp"),
        .honor = json.get<int>("honor"),
        .upResourceCosts = json.get<ResourceCosts>("upResourceCosts"),
        .resourceCosts = json.get<ResourceCosts>("resourceCosts", {}),
        .upCraftCosts = json.optional<SidCount>("upCraftCosts"),
        .addHp = json.get<double>("addHp"),
        .addAttack = json.get<double>("addAttack"),
        .propCosts = json.optional<SidCount>("propCosts"),
    };
}

// Not only for aircraft: the card kinds of the blueprint draw use this row too.
LabelRow LabelRow::fromJson(const Json& json) {
    return {
        .id = json.get<int>("id"),
        .name = json.get<std::string>("name"),
        .icon = json.get<std::string>("icon"),
    };
}

template class Table<AircraftRow>;
// The accessory tables declare this instantiation extern and rely on the one made here, so it
// cannot go even if no aircraft code needs it.
template class Table<LabelRow>;

}  // namespace morvask
