#pragma once

#include "protocol/keyed_list.h"
#include "rules/aircraft/aircraft_table.h"

namespace morvask {

/// The commander's twelve skills. Each level adds a point to a rate, or a percent to one class's attack or hit points.
struct SkillBox : protocol::LevelList {
    int getHitAdd() const { return levelOf(1); }
    int getDodgeAdd() const { return levelOf(2); }
    int getCritAdd() const { return levelOf(3); }
    int getArmorAdd() const { return levelOf(4); }
    int getAttckAdd(AttackType type) const { return levelOf(4 + static_cast<int>(type)); }
    int getHpAdd(AttackType type) const { return levelOf(8 + static_cast<int>(type)); }

    /// The skill chips that the skill's next level takes.
    int chipsForNextLevel(int sid) const { return levelOf(sid) + 1; }
};

}  // namespace morvask
