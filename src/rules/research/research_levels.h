#pragma once

#include "protocol/keyed_list.h"
#include "rules/aircraft/aircraft_table.h"
#include "rules/research/research_table.h"

namespace morvask {

/// What a player's research levels give, in percent. It refers to the levels, which must outlive it.
class ResearchBonus {
public:
    explicit ResearchBonus(const protocol::LevelList& levels) : levels_{levels} {}

    int percentOf(int sid) const { return kResearchPercentPerLevel * levels_.levelOf(sid); }
    int output(ResourceId resource) const { return percentOf(static_cast<int>(resource)); }
    int buildingSpeed() const { return percentOf(researchSid::kBuildingSpeed); }
    int capacity() const { return percentOf(researchSid::kCapacity); }
    int attack(AttackType type) const { return percentOf(attackSid(type)); }
    int hp(AttackType type) const { return percentOf(attackSid(type) + 1); }

private:
    static int attackSid(AttackType type) { return researchSid::kFirstAircraft + 2 * (static_cast<int>(type) - 1); }

    const protocol::LevelList& levels_;
};

}  // namespace morvask
