/*
 * Plays a battle one step at a time. advance() picks the next squadron, attack() has resolve()
 * work out the result for each target, and beAttacked() then applies the results to the enemy
 * side. Because all targets are resolved before any is changed, the hits of one attack all meet
 * the same enemy buffs. The draws run in a fixed order: hit, then crit if it hit, for each target
 * in turn, and last the chance of a second attack. An added or dropped draw would shift all later
 * ones.
 */
#include "rules/battle/battle_simulation.h"

#include <algorithm>
#include <cmath>

#include "rules/battle/attack_type_calcer.h"
#include "rules/battle/failure_conditions_calcer.h"
#include "rules/battle/prop_buff_calcer.h"

namespace morvask {
namespace {

// The rate is a percentage of the base, and the flat parts come on top: base 20, rate 10, itemAdd
// 3 and squad.add 2 give 22 + 5 = 27. The parentheses fix the order of the additions and with it
// the floating-point result.
double withBuffs(double base, double itemAdd, FightBuffCalcer::Sum squad) {
    return base * (1 + squad.rate / 100) + (itemAdd + squad.add);
}

/// A draw from 0.00 to 99.99.
double drawPercent(Random& random) {
    return random.randomBetweenInt(0, 10000) / 100.0;
}

}  // namespace

// `items` describes this camp attacking the other, so its dodge and critResist come from the
// enemy's buff code. That is why resolve() takes the target's item dodge from the attacker's side.
BattleSimulation::Side::Side(const protocol::BattleCamp& own, const protocol::BattleCamp& enemy)
    : items{PropBuffCalcer::calcDamageInfluence(own.playerBuffCode, enemy.playerBuffCode),
            PropBuffCalcer::calcAttackHitAdd(own.playerBuffCode),
            PropBuffCalcer::calcDefenceDodgeAdd(enemy.playerBuffCode),
            PropBuffCalcer::calcAttackCritAdd(own.playerBuffCode),
            PropBuffCalcer::calcDefenceCritResistAdd(enemy.playerBuffCode)},
      continuesRates{own.continuesAT_1, own.continuesAT_2, own.continuesAT_3, own.continuesAT_4},
      failureConditions{own.failureConditions} {
    for (int loc = 0; loc < kBattlePositions; ++loc) {
        if (!own.aircrafts[loc].empty()) aircrafts[loc].emplace(own.aircrafts[loc]);
    }
    // Must follow the loop above, since the buffs are gathered from the squadrons placed there.
    buffs = FightBuffCalcer::getBuffList(aircrafts);
}

// A `first` of 0 or 2 lets CAMP1 open each round, any other value CAMP2. Both sides start with
// their turns used up, so the first advance() opens round 1 and attacks nobody.
BattleSimulation::BattleSimulation(const protocol::FightInitData& record)
    : sides_{Side{record.camp1, record.camp2}, Side{record.camp2, record.camp1}},
      firstCamp_{record.first == 0 || record.first == 2 ? Camp::CAMP1 : Camp::CAMP2},
      nextCamp_{firstCamp_} {
    random_.setSeed(record.seed);
    attack_.desList.reserve(kBattlePositions);
}

BattleSimulation::Step BattleSimulation::advance() {
    if (failureCamp_) return Step::End;

    // The same squadron attacks again, with targets chosen afresh. No further draw follows, so a
    // turn has at most two attacks.
    if (isSecondAttackDue_) {
        isSecondAttackDue_ = false;
        attack(attack_.src.camp, attack_.src.loc);
        return Step::Attack;
    }

    // The camps take turns; once one has no squadron left to act, the other's remaining ones act in a row.
    for (const Camp camp : {nextCamp_, opposite(nextCamp_)}) {
        if (const auto loc = takeTurn(camp)) {
            nextCamp_ = opposite(camp);
            attack(camp, *loc);
            // Once the battle is decided, the short circuit skips the draw. The attacker is still
            // there to be read, as an attack changes only the enemy side.
            isSecondAttackDue_ = !failureCamp_ && drawSecondAttack(camp, *loc);
            return Step::Attack;
        }
    }
    return nextRound();
}

Camp BattleSimulation::run() {
    while (advance() != Step::End) {
    }
    // Each path to `End` has `failureCamp_` set, so it can be dereferenced here.
    return opposite(*failureCamp_);
}

int BattleSimulation::countAt(Camp camp, int loc) const {
    const auto& aircraft = sides_[static_cast<int>(camp) - 1].aircrafts.at(loc);
    return aircraft ? aircraft->count : 0;
}

BattleSimulation::Step BattleSimulation::nextRound() {
    if (curRound_ == MAX_ROUND_COUNT) {
        failureCamp_ = Camp::CAMP1;
        return Step::End;
    }
    ++curRound_;
    nextCamp_ = firstCamp_;
    for (Side& each : sides_) each.curAircraftIndex = 0;
    return Step::NextRound;
}

std::optional<int> BattleSimulation::takeTurn(Camp camp) {
    Side& own = side(camp);
    while (own.curAircraftIndex < kBattlePositions) {
        // The index moves on before the check, so empty positions are passed over and no squadron
        // gets two turns in a round.
        const int loc = own.curAircraftIndex++;
        if (own.aircrafts[loc]) return loc;
    }
    return std::nullopt;
}

void BattleSimulation::attack(Camp camp, int loc) {
    const AircraftLogicCalcer& attacker = *side(camp).aircrafts[loc];
    attack_.src = {camp, loc, attacker.dataTemplate().attackEffName};
    attack_.desList.clear();
    for (const int desLoc : AttackTypeCalcer::getTargets(attacker.attackType(), loc, side(opposite(camp)).aircrafts)) {
        attack_.desList.push_back(resolve(camp, attacker, desLoc));
    }
    beAttacked(opposite(camp));
}

TargetRecord BattleSimulation::resolve(Camp camp, const AircraftLogicCalcer& attacker, int desLoc) {
    const Side& own = side(camp);
    const Side& enemy = side(opposite(camp));
    const AircraftLogicCalcer& target = *enemy.aircrafts[desLoc];
    const AttackType srcType = attacker.attackType();
    const AttackType desType = target.attackType();
    TargetRecord record{.camp = opposite(camp), .loc = desLoc, .count = target.count};

    const double hit = withBuffs(attacker.baseHit, own.items.hit, own.buffs.calcAttackHitAdd(desType));
    const double dodge = withBuffs(target.baseDodge, own.items.dodge, enemy.buffs.calcDefenceDodgeAdd(srcType));
    // With hit 5 and dodge 20 the chance is 85, and a draw below 85 hits.
    record.isHit = drawPercent(random_) < hit + 100 - dodge;
    // A miss makes no crit draw and leaves the target's count as it was.
    if (!record.isHit) return record;

    const double crit = withBuffs(attacker.baseCrit, own.items.crit, own.buffs.calcAttackCritAdd(desType));
    const double critResist =
        withBuffs(target.baseCritResist, own.items.critResist, enemy.buffs.calcDefenceCritResistAdd(srcType));
    record.isCrit = drawPercent(random_) < crit - critResist;

    // Damage is carried in hundredths and cut to a whole number at the end. For 3 aircraft of
    // attack 12.5 this is 3750; a crit with critIncr 20 and critReduce 10 makes it 7875, which
    // without other modifiers ends as 78.
    double hundredths = attacker.singleAttack * attacker.count * 100;
    if (record.isCrit) hundredths *= (200 + attacker.critIncr - target.critReduce) / 100;
    hundredths = hundredths * (100 + own.items.damageInfluence) / 100;
    hundredths = own.buffs.calcAttackBuffAdd(hundredths, desType);
    hundredths = enemy.buffs.calcDefenceBuffMin(hundredths, srcType);
    hundredths =
        AttackTypeCalcer::attackBonusCalc(srcType, desType, hundredths, attacker.restraint, target.antiRestraint);
    record.damage = static_cast<std::int64_t>(std::max(1.0, std::floor(hundredths / 100)));
    return record;
}

void BattleSimulation::beAttacked(Camp camp) {
    Side& hitSide = side(camp);
    bool lostSquadron = false;
    for (TargetRecord& target : attack_.desList) {
        auto& aircraft = hitSide.aircrafts[target.loc];
        if (target.isHit) target.count = aircraft->beAttack(target.damage);
        if (target.count == 0) {
            aircraft.reset();
            lostSquadron = true;
        }
        // Checked after each target, but the loop goes on, so the remaining records still get
        // their final counts.
        if (FailureConditionsCalcer::calc(hitSide.aircrafts, hitSide.failureConditions)) failureCamp_ = camp;
    }
    // The buffs depend on which squadrons live, not on their counts, so they are gathered again
    // only after a loss.
    if (lostSquadron) hitSide.buffs = FightBuffCalcer::getBuffList(hitSide.aircrafts);
}

bool BattleSimulation::drawSecondAttack(Camp camp, int loc) {
    const Side& own = side(camp);
    const int rate = own.continuesRates[static_cast<int>(own.aircrafts[loc]->attackType()) - 1];
    // A rate of 0 uses up no random number.
    return rate > 0 && random_.randomBetweenInt(0, 100) < rate;
}

}  // namespace morvask
