/*
 * Turns battle JSON into squad buff rows, item buff rows and a scripted battle. The scripted
 * battle is kept as the same FightInitData record that BattleSimulation takes, with readCamp
 * filling both of its camps.
 */
#include "rules/battle/battle_tables.h"

namespace morvask {
namespace {

using protocol::BattleCamp;

BattleCamp readCamp(const Json& json) {
    BattleCamp camp{.level = json.get<int>("level"),
                    .name = json.get<std::string>("name"),
                    .headPhotoId = json.get<int>("headPhotoId")};
    for (const Json& slot : json.at("aircrafts").items()) {
        // `loc` decides the position, so the entries may come in any order. Statistics not named
        // here, such as baseDodge, keep their defaults.
        camp.aircrafts.at(slot.get<std::size_t>("loc")) = {
            .sid = slot.get<int>("sid"),
            .count = slot.get<int>("count"),
            .singleAttack = slot.get<double>("singleAttack"),
            .singleHp = slot.get<double>("singleHp"),
            .baseHit = slot.get<double>("baseHit"),
            .baseCrit = slot.get<double>("baseCrit", 0),
            .baseCritResist = slot.get<double>("baseCritResist", 0),
        };
    }
    // Without this key the camp keeps the default condition. With it, each entry gives the count
    // at or below which that position meets its limit.
    if (const Json* limits = json.find("failureConditions")) {
        auto& conditions = camp.failureConditions.emplace<protocol::PositionLimits>();
        for (const Json& limit : limits->items()) conditions.argments[limit.get<int>("loc")] = limit.get<int>("count");
    }
    return camp;
}

// Wraps the protocol record to give it the `fromJson` that table rows have.
struct ScriptedBattleRow {
    protocol::FightInitData fightInitData;

    static ScriptedBattleRow fromJson(const Json& json) {
        return {{json.get<std::uint32_t>("seed"), json.get<int>("winner"), json.get<int>("first"),
                 readCamp(json.at("camp1")), readCamp(json.at("camp2"))}};
    }
};

const Table<ScriptedBattleRow> kScriptedBattles{"firstFightData"};

}  // namespace

BattleBuffRow BattleBuffRow::fromJson(const Json& json) {
    return {
        .id = json.get<int>("id"),
        .attrType = json.get<BuffAttrType>("attrType"),
        .value = json.get<double>("value"),
        .computeType = json.get<BuffComputeType>("computeType"),
        .buffType = json.get<int>("buffType"),
        .target = json.get<int>("target", kAnyTarget),
    };
}

PropBuffRow PropBuffRow::fromJson(const Json& json) {
    return {
        .id = json.get<int>("id"),
        .bitShift = json.get<int>("bitShift"),
        .propId = json.get<int>("propId"),
    };
}

// Returned by value, so a caller may change its record without touching the table.
protocol::FightInitData firstFightData() {
    return kScriptedBattles.at(1).fightInitData;
}

// These instantiations back the extern template declarations in the header.
template class Table<BattleBuffRow>;
template class Table<PropBuffRow>;

}  // namespace morvask
