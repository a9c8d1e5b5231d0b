/*
 * Turns an aircraft's base row and bonuses into one rating, and the ratings of a pool into a
 * player's fight power. Bonuses are summed first, attributesOf applies the sum to the row, and
 * fightValue condenses the result into a number. The squad functions see no bonuses: they ask a
 * callback for the rating of a sid, so bestSquad and squadValue need the same callback to agree.
 */
#include "rules/player/fight_power.h"

#include <algorithm>
#include <cmath>

#include "rules/game_cfg.h"

namespace morvask {
namespace {

constexpr double kFightValueDivisor = 50;

}  // namespace

// Percentages add up and do not compound: 10 and 10 make 20, a factor of 1.2. A new field must be
// added here too, or sums lose it.
AircraftBonus& AircraftBonus::operator+=(const AircraftBonus& other) {
    attackPercent += other.attackPercent;
    hpPercent += other.hpPercent;
    hit += other.hit;
    dodge += other.dodge;
    crit += other.crit;
    armor += other.armor;
    fixedAttack += other.fixedAttack;
    fixedHp += other.fixedHp;
    return *this;
}

AircraftBonus commanderBonus(AttackType type, const ResearchBonus& research, const SkillBox& skills) {
    AircraftBonus bonus;
    bonus.attackPercent = research.attack(type) + skills.getAttckAdd(type);
    bonus.hpPercent = research.hp(type) + skills.getHpAdd(type);
    bonus.hit = skills.getHitAdd();
    bonus.dodge = skills.getDodgeAdd();
    bonus.crit = skills.getCritAdd();
    bonus.armor = skills.getArmorAdd();
    return bonus;
}

AircraftAttributes attributesOf(const AircraftRow& aircraft, const AircraftBonus& bonus) {
    // A base attack of 200 with 15 percent and 10 fixed gives 200 * 1.15 + 10 = 240.
    return {
        .attack = aircraft.attack * (1 + bonus.attackPercent / 100) + bonus.fixedAttack,
        .hp = aircraft.hp * (1 + bonus.hpPercent / 100) + bonus.fixedHp,
        .hit = aircraft.hitRate + bonus.hit,
        .dodge = aircraft.dodge + bonus.dodge,
        .crit = aircraft.crit + bonus.crit,
        .armor = aircraft.critResist + bonus.armor,
    };
}

double fightValue(const AircraftRow& aircraft, const AircraftBonus& bonus) {
    // The names bind by position. All fields are doubles, so a changed order in AircraftAttributes
    // would still compile and mix up the values.
    const auto [attack, hp, hit, dodge, crit, armor] = attributesOf(aircraft, bonus);
    const double strength = attack * hp * (100 + hit + dodge + crit + armor) / 100;
    const int coefficient = GameCfg::AIRCRAFT_FIGHT_COEFFICIENT.at(static_cast<std::size_t>(aircraft.attackType) - 1);
    // Because of the root, doubling both attack and hit points doubles the rating instead of
    // quadrupling it.
    return std::sqrt(strength * coefficient) / kFightValueDivisor;
}

void addSquad(protocol::IdleAircrafts& pool, const protocol::AircraftSlotList& squad) {
    for (const protocol::AircraftSlot& slot : squad) {
        if (!slot.empty()) pool.of(slot.sid) += slot.count;
    }
}

// Fills the positions greedily. With 100 per slot, 150 aircraft rated 2 and 80 rated 3, the first
// position takes the 80 (240), the next 100 of the others (200), then the last 50 (100). `pool` is
// a copy, so the caller's counts stay as they are.
protocol::AircraftSlotList bestSquad(protocol::IdleAircrafts pool, int perSlot, const FightValueOf& valueOf) {
    std::map<int, double> values;
    for (const AircraftRow& aircraft : Aircraft_temp) {
        if (aircraft.id <= std::ssize(pool.nums) && pool.of(aircraft.id) > 0)
            values[aircraft.id] = valueOf(aircraft.id);
    }

    protocol::AircraftSlotList squad{};
    for (protocol::AircraftSlot& slot : squad) {
        double best = 0;
        for (const auto& [sid, value] : values) {
            const int count = static_cast<int>(std::min<std::int64_t>(pool.of(sid), perSlot));
            // The map runs in ascending sid order, so skipping equal values keeps the lower sid. A
            // count of 0 is skipped here as well.
            if (value * count <= best) continue;
            best = value * count;
            slot = {sid, count};
        }
        // Nothing was taken from the pool, so the later positions would stay empty too.
        if (slot.empty()) break;
        pool.of(slot.sid) -= slot.count;
    }
    return squad;
}

double squadValue(const protocol::AircraftSlotList& squad, const FightValueOf& valueOf) {
    double total = 0;
    for (const protocol::AircraftSlot& slot : squad) {
        if (!slot.empty()) total += valueOf(slot.sid) * slot.count;
    }
    return total;
}

std::int64_t fightPower(const protocol::IdleAircrafts& pool, int perSlot, const FightValueOf& valueOf) {
    // The fraction is cut from the total and not per position, so parts of a point add up across
    // the squad.
    return std::max<std::int64_t>(1, static_cast<std::int64_t>(squadValue(bestSquad(pool, perSlot, valueOf), valueOf)));
}

}  // namespace morvask
