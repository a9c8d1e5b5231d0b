#pragma once

#include <optional>

#include "protocol/keyed_list.h"
#include "rules/player/fight_power.h"
#include "rules/table.h"

namespace morvask {

/// The sciences with a fixed role.
namespace allianceScience {
/// Its level is the alliance's.
inline constexpr int kLevel = 1;
inline constexpr int TYPE_HIT = 4;
inline constexpr int TYPE_DODGE = 5;
inline constexpr int TYPE_CRIT = 6;
inline constexpr int TYPE_CRIT_RESIST = 7;
}  // namespace allianceScience

struct AllianceScienceRow {
    int id;
    std::string name;
    std::string des;
    /// The alliance level from which it takes donations.
    int unlockLevel;
    std::string iconUrl;
    std::vector<int> lvUpNeedPoints;

    /// The points that lead from `level` to the next; absent at the highest level.
    std::optional<int> pointsToLeave(int level) const;

    static AllianceScienceRow fromJson(const Json& json);
};

/// The day's `num`-th donation of one resource: what it costs, in that resource or in diamonds, and what it gives.
struct AllianceDonateRow {
    int num;
    std::int64_t resConsume;
    int diamondConsume;
    /// Diamonds give `GameCfg::ALLIANCE_DIAMOND_DONATE_TIME` times these two.
    int scienceLevelAdd;
    int contributionAdd;
    int prestigeAdd;
    /// Skill chips, despite the name.
    int medalAdd;

    static AllianceDonateRow fromJson(const Json& json);
};

extern template class Table<AllianceScienceRow>;
extern template class Table<AllianceDonateRow>;

inline const Table<AllianceScienceRow> AllianceScience_temp{"alliance/allianceScience", &AllianceScienceRow::id};
inline const Table<AllianceDonateRow> AllianceDonateConsume_temp{"alliance/allianceDonateConsume",
                                                                 &AllianceDonateRow::num};

/// What the sciences add to every aircraft of a member: a point of a rate for each level, and no attack or hit points.
AircraftBonus allianceBonus(const protocol::LevelList& sciences);

}  // namespace morvask
