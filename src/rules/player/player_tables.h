#pragma once

#include "rules/table.h"

namespace morvask {

struct PlayerLevelRow {
    int level;
    /// The experience it takes to leave this level.
    std::int64_t toNextExp;
    /// Aircraft per squad position.
    int baseLeadTroopsNum;

    static PlayerLevelRow fromJson(const Json& json);
};

/// A command level, from 1.
struct DominanceRow {
    int id;
    /// The price of an attempt to reach this level, and its chance in percent.
    int needDiamond;
    int success;
    /// The aircraft that it adds to each squad position.
    int extra;

    static DominanceRow fromJson(const Json& json);
};

struct SkillRow {
    int sid;
    std::string name;
    std::string desc;
    std::string extra;

    static SkillRow fromJson(const Json& json);
};

/// Experience, reputation, diamonds and energy, as they are labelled in rewards.
enum class PlayerAttribute { Exp = 1, Reputation, Diamond, Energy };

struct PlayerAttributeRow {
    PlayerAttribute id;
    std::string icon;
    std::string name;

    static PlayerAttributeRow fromJson(const Json& json);
};

struct PlayerHeadRow {
    int id;
    std::string icon;
    /// The VIP level from which a player may choose the head.
    int vipOpen;

    static PlayerHeadRow fromJson(const Json& json);
};

/// The heads that a player may choose are 1 to this one.
inline constexpr int kLastPickableHead = 8;

extern template class Table<PlayerLevelRow>;
extern template class Table<DominanceRow>;
extern template class Table<SkillRow>;
extern template class Table<PlayerAttributeRow, PlayerAttribute>;
extern template class Table<PlayerHeadRow>;

inline const Table<PlayerLevelRow> User_temp{"User_temp", &PlayerLevelRow::level};
inline const Table<DominanceRow> Dominance_temp{"Dominance_temp", &DominanceRow::id};
inline const Table<SkillRow> Skill_temp{"Skill_temp", &SkillRow::sid};
inline const Table<PlayerAttributeRow, PlayerAttribute> PlayerAddAttributeIcon_temp{"PlayerAddAttributeIcon_temp",
                                                                                    &PlayerAttributeRow::id};
inline const Table<PlayerHeadRow> PlayerHeadIcon_temp{"PlayerHeadIcon_temp", &PlayerHeadRow::id};

}  // namespace morvask
