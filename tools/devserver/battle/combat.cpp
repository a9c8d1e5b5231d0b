/*
 * Turns squads into battle camps, runs the simulation on them and books what was shot down.
 * `playerCamp` and `computerCamp` build the two sides, `fight` decides the battle, and `outcomeOf`
 * compares the simulation's counts with the camps as they started. A `Battle` applies nothing by
 * itself: the caller does that with `returnSquad`, `sendToRepair` or `applyDefenceLosses`.
 * `sortie` is the complete sequence for a player against a computer squad.
 */
#include "devserver/battle/combat.h"

#include <map>

#include "protocol/aircraft/aircraft_messages.h"
#include "rules/accessory/accessory_info.h"
#include "rules/battle/battle_simulation.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

// The attributes stay those of a single aircraft, with the count beside them. Both camp builders
// skip empty positions first, because the sid is looked up in the aircraft table.
BattleSlot battleSlot(const AircraftSlot& slot, const AircraftBonus& bonus) {
    const AircraftAttributes each = attributesOf(Aircraft_temp.at(slot.sid), bonus);
    return {slot.sid, slot.count, each.attack, each.hp, each.hit, each.dodge, each.crit, each.armor};
}

std::uint32_t playerBuffCode(const Player& player) {
    std::uint32_t code = 0;
    for (const PropBuffRow& buff : propBuff) {
        // Running boosts with shifts 0 and 3 give 1 | 8 = 9.
        if (player.hasBuff(Prop_temp.at(buff.propId).buffSid)) code |= 1U << buff.bitShift;
    }
    return code;
}

bool isEmpty(const BattleCamp& camp) {
    return std::ranges::all_of(camp.aircrafts, &BattleSlot::empty);
}

CampOutcome outcomeOf(const BattleSimulation& simulation, Camp camp, const BattleCamp& before) {
    CampOutcome outcome;
    std::map<int, int> lostBySid;
    for (int loc = 0; loc < kBattlePositions; ++loc) {
        const BattleSlot& slot = before.aircrafts[loc];
        // Capped at the starting count, so losses cannot turn negative: with 10 sent and 7 left, 7
        // survive at this position and 3 are lost.
        const int left = std::min(simulation.countAt(camp, loc), slot.count);
        if (left > 0) outcome.survivors[loc] = {slot.sid, left};
        // Summed by kind across positions: 3 and 2 of one sid lost at two positions become one
        // entry of 5.
        if (left < slot.count) lostBySid[slot.sid] += slot.count - left;
        outcome.sent += slot.count;
        outcome.lost += slot.count - left;
    }
    for (const auto& [sid, count] : lostBySid) outcome.losses.push_back({sid, count});
    return outcome;
}

}  // namespace

ComputerEnemy ComputerEnemy::fromJson(const Json& json) {
    ComputerEnemy enemy{json.get<int>("level"), json.get<double>("bonus", 0)};
    std::size_t loc = 0;
    // Pairs fill the positions from 0 in the table's order; a short list leaves the later
    // positions untouched.
    for (const auto& [sid, count] : json.get<std::vector<SidCount>>("squad"))
        enemy.squad.at(loc++) = {static_cast<int>(sid), static_cast<int>(count)};
    return enemy;
}

void checkSquad(const Player& player, const AircraftSlotList& squad) {
    for (const AircraftSlot& slot : squad) {
        // The limit holds for each position on its own, so one kind may fill several positions up
        // to it.
        const bool isSound = isAircraftSid(slot.sid) && slot.count > 0 && slot.count <= player.maxAircraftPerSlot();
        require(slot.empty() || isSound, ReturnCode::INVALID_SQUAD);
    }
}

void takeSquad(const Player& player, const AircraftSlotList& squad) {
    checkSquad(player, squad);
    for (const AircraftSlot& slot : squad) {
        if (!slot.empty()) player.spendAircraft(slot.sid, slot.count);
    }
}

void returnSquad(const Player& player, const AircraftSlotList& squad) {
    addSquad(player.city().aircraftBox.idle, squad);
}

BattleCamp playerCamp(const Player& player, const AircraftSlotList& squad) {
    const PlayerProfile& profile = player.profile();
    BattleCamp camp{profile.id, profile.level, profile.name, profile.photoId, playerBuffCode(player)};
    for (int loc = 0; loc < kBattlePositions; ++loc) {
        if (squad[loc].empty()) continue;
        const auto installed = installedAccessories(player.city().accessories, aircraftClassOf(squad[loc].sid));
        // `slot` refers to the element inside `camp`, so the accessory sums below land in the camp
        // itself.
        BattleSlot& slot = camp.aircrafts[loc] = battleSlot(squad[loc], player.aircraftBonus(squad[loc].sid));
        slot.restraint = sumAccessories(installed, AccessoryStat::restraint);
        slot.antiRestraint = sumAccessories(installed, AccessoryStat::antiRestraint);
        slot.critIncr = sumAccessories(installed, AccessoryStat::violenceInjury);
        slot.critReduce = sumAccessories(installed, AccessoryStat::violenceFree);
    }
    return camp;
}

BattleCamp computerCamp(const ComputerEnemy& enemy, std::string name) {
    BattleCamp camp{.level = enemy.level, .name = std::move(name)};
    for (int loc = 0; loc < kBattlePositions; ++loc) {
        if (enemy.squad[loc].empty()) continue;
        camp.aircrafts[loc] = battleSlot(enemy.squad[loc], {.attackPercent = enemy.bonus, .hpPercent = enemy.bonus});
    }
    return camp;
}

int Battle::stars() const {
    // Products instead of divisions keep the bounds exact: of 50 sent, 5 lost gives 50 <= 50 and 3
    // stars, 6 to 25 lost give 2, and 26 give 1. The winner is not looked at here.
    if (attacker.lost * 10 <= attacker.sent) return 3;
    return attacker.lost * 2 <= attacker.sent ? 2 : 1;
}

MailFightReportContent Battle::report() const {
    return {.attackerName = record.camp1.name,
            .defenderName = record.camp2.name,
            .attackerId = record.camp1.id,
            .defenderId = record.camp2.id,
            .attackerHead = record.camp1.headPhotoId,
            .defenderHead = record.camp2.headPhotoId,
            .attackerLose = attacker.losses,
            .defenderLose = defender.losses,
            .isplayBack = !isEmpty(record.camp1) && !isEmpty(record.camp2)};
}

Battle fight(Random& random, BattleCamp attacker, BattleCamp defender) {
    // The round trip through the wire format matters: a simulation of the unrounded camps could
    // end differently from the replay.
    ByteArray onWire =
        encode(FightInitData{.seed = random.next(), .camp1 = std::move(attacker), .camp2 = std::move(defender)});
    Battle battle{decode<FightInitData>(onWire)};

    BattleSimulation simulation{battle.record};
    // Testing the defender first makes CAMP1 the winner even when both camps are empty.
    const Camp winner = isEmpty(battle.record.camp2) ? Camp::CAMP1 : simulation.run();
    battle.record.winner = static_cast<int>(winner);
    battle.attackerWon = winner == Camp::CAMP1;
    battle.attacker = outcomeOf(simulation, Camp::CAMP1, battle.record.camp1);
    battle.defender = outcomeOf(simulation, Camp::CAMP2, battle.record.camp2);
    return battle;
}

void sendToRepair(Context context, const std::vector<AircraftSlot>& losses) {
    if (losses.empty()) return;
    RepairAircrafts& repair = Player{context}.city().aircraftBox.repair;
    for (const auto& [sid, count] : losses) repair.numBySid[sid] += count;
    context.push(RepairForcePush{repair});
}

void applyDefenceLosses(Context context, const CampOutcome& outcome) {
    // Replaces the squad outright, so a position that lost all its aircraft becomes empty.
    Player{context}.city().aircraftBox.defence = outcome.survivors;
    context.push(DefenceTroopPush{outcome.survivors});
    sendToRepair(context, outcome.losses);
}

Battle sortie(Context context, const AircraftSlotList& squad, const ComputerEnemy& enemy) {
    const Player player{context};
    // `checkSquad` lets an empty squad pass, so it is refused here.
    require(!squad.isEmpty(), ReturnCode::INVALID_SQUAD);
    takeSquad(player, squad);
    Battle battle = fight(context.random(), playerCamp(player, squad), computerCamp(enemy));

    returnSquad(player, battle.attacker.survivors);
    // Kinds without losses are back at their old idle count, so only those in `losses` are pushed,
    // once the survivors have returned.
    for (const AircraftSlot& loss : battle.attacker.losses) player.pushAircraft(loss.sid);
    sendToRepair(context, battle.attacker.losses);
    return battle;
}

}  // namespace morvask::devserver
