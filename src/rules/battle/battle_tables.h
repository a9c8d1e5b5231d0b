#pragma once

#include "protocol/battle/fight_init_data.h"
#include "rules/table.h"

namespace morvask {

/// The statistic that a squad buff changes.
enum class BuffAttrType { TYPE_DAMAGE_INCR = 1, TYPE_DAMAGE_DECR, TYPE_HIT, TYPE_DODGE, TYPE_CRIT, TYPE_CRIT_RESIST };
inline constexpr int kBuffAttrTypes = 6;

enum class BuffComputeType { CLAC_TYPE_ADD = 0, CLAC_TYPE_PERCENT = 1 };

/// The buff that a living squadron of aircraft `id` lends its camp.
struct BattleBuffRow {
    static constexpr int kAnyTarget = 0;

    int id;
    BuffAttrType attrType;
    double value;
    BuffComputeType computeType;
    int buffType;  ///< Of each type only the strongest buff counts.
    int target;    ///< The attack type that it applies against.

    static BattleBuffRow fromJson(const Json& json);
};

/// The bit of `playerBuffCode` that stands for an item's buff. The item's `percent` is the buff's size.
struct PropBuffRow {
    int id;
    int bitShift;
    int propId;

    bool isSetIn(std::uint32_t playerBuffCode) const { return (playerBuffCode >> bitShift & 1) != 0; }
    static PropBuffRow fromJson(const Json& json);
};

extern template class Table<BattleBuffRow>;
extern template class Table<PropBuffRow>;

inline const Table<BattleBuffRow> BattleBuff_temp{"BattleBuff_temp", &BattleBuffRow::id};
inline const Table<PropBuffRow> propBuff{"propBuff", &PropBuffRow::id};

/// The battle that opens the beginners' guide. It needs no server; the enemy wins it.
protocol::FightInitData firstFightData();

}  // namespace morvask
