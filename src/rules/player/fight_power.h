#pragma once

#include <functional>

#include "protocol/aircraft/aircraft_records.h"
#include "rules/aircraft/aircraft_table.h"
#include "rules/player/skill_box.h"
#include "rules/research/research_levels.h"

namespace morvask {

/// What research, skills, alliance science, chapter buffs, accessories and strengthening add to one aircraft kind.
struct AircraftBonus {
    double attackPercent = 0;
    double hpPercent = 0;
    /// Points, added to the rates as they are.
    double hit = 0;
    double dodge = 0;
    double crit = 0;
    double armor = 0;
    /// Added after the percentages.
    double fixedAttack = 0;
    double fixedHp = 0;

    AircraftBonus& operator+=(const AircraftBonus& other);
};

/// The share of research and skills.
AircraftBonus commanderBonus(AttackType type, const ResearchBonus& research, const SkillBox& skills);

/// One aircraft with its bonuses. `armor` is the critical resistance.
struct AircraftAttributes {
    double attack = 0;
    double hp = 0;
    double hit = 0;
    double dodge = 0;
    double crit = 0;
    double armor = 0;
};

AircraftAttributes attributesOf(const AircraftRow& aircraft, const AircraftBonus& bonus);

/// The rating of one aircraft. That of several is in proportion.
double fightValue(const AircraftRow& aircraft, const AircraftBonus& bonus);

/// Counts a squad's aircraft into a pool.
void addSquad(protocol::IdleAircrafts& pool, const protocol::AircraftSlotList& squad);

/// The rating of one aircraft of a sid.
using FightValueOf = std::function<double(int sid)>;

/// The strongest squad that `pool` allows, strongest position first; of two equal ones the lower sid comes first.
protocol::AircraftSlotList bestSquad(protocol::IdleAircrafts pool, int perSlot, const FightValueOf& valueOf);

double squadValue(const protocol::AircraftSlotList& squad, const FightValueOf& valueOf);

/// A player's fight power: the whole rating of the best squad, and at least 1.
std::int64_t fightPower(const protocol::IdleAircrafts& pool, int perSlot, const FightValueOf& valueOf);

}  // namespace morvask
