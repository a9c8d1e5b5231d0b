/*
 * Settles the end of a flight: a returning squad comes home, an outbound one attacks what it finds
 * at its target. `Attack` chooses between a city, a garrison and a resource point, and each fight
 * then runs through the same steps: `fightAgainst` replaces the squad by its survivors, `loot`
 * loads them, reports go out and `finish` decides where the squad goes. These steps pass their
 * results on through the march and its mission, so their order counts. An attack that has become
 * invalid is called off without a fight.
 */
#include "devserver/world/arrival.h"

#include "devserver/activities/progress.h"
#include "devserver/honour/honour.h"
#include "devserver/login/account.h"
#include "devserver/mail/mailbox.h"
#include "devserver/world/world_map.h"
#include "protocol/player/player_pushes.h"
#include "rules/world/march_rules.h"
#include "rules/world/resource_points.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

/// Of what the warehouses do not protect.
constexpr int kPlunderPercent = 20;
/// A raid on a resource point takes so many minutes of its yield.
constexpr int kRaidMinutes = 10;
/// The winner gains a point of honour for so much of the `honor` of the aircraft shot down, up to a limit.
constexpr std::int64_t kAircraftHonorPerPoint = 10;
constexpr std::int64_t kMostHonorPerBattle = 100;

/// As much of the spoils as the squad can carry, in their proportions.
ResourceCosts carriedBy(const AircraftSlotList& squad, ResourceCosts spoils) {
    const std::int64_t load = squadLoad(squad);
    std::int64_t total = 0;
    for (const ResourceCost& each : spoils) total += each.amount;
    // With a load of 300, spoils of 400 and 200 become 200 and 100. Multiplying first matters, as
    // `load / total` alone would be zero. Rounding down may leave a little room but does not
    // exceed the load, and when both are zero there is no division.
    if (total > load) {
        for (ResourceCost& each : spoils) each.amount = each.amount * load / total;
    }
    return spoils;
}

/// A report's five resource changes.
std::vector<int> changes(const ResourceCosts& amounts, int sign) {
    // No amounts give an empty list, not a row of zeros. Otherwise an id's place is the id minus
    // one, and `at` throws for an id outside the range.
    if (amounts.empty()) return {};
    std::vector<int> byId(kResourceIds.size());
    for (const auto& [id, amount] : amounts)
        byId.at(static_cast<std::size_t>(id) - 1) = sign * static_cast<int>(amount);
    return byId;
}

// Losses worth 259 give 25 points, as the rest is dropped; from 1,000 on, the limit of 100 holds.
int honorFor(const CampOutcome& beaten) {
    std::int64_t worth = 0;
    for (const auto& [sid, count] : beaten.losses) worth += std::int64_t{Aircraft_temp.at(sid).honor} * count;
    return static_cast<int>(std::min(worth / kAircraftHonorPerPoint, kMostHonorPerBattle));
}

/// The end of an outbound flight.
class Attack {
public:
    Attack(const Expedition& expedition, Seconds time)
        : expedition_{expedition}, context_{expedition.owner()}, march_{expedition.march()}, time_{time} {}

    void carryOut() {
        // A target player means a city. Without one, a garrison on the cell is fought in place of
        // the point's own guard, unless it belongs to the attacker.
        if (march_.targetId != PlayerId{}) return attackCity();
        const auto garrison = Expedition::stationedAt(context_, target());
        if (!garrison) return attackPoint();
        if (garrison->owner().playerId() == context_.playerId()) return callOff(InvalidAttack::HeldByOwnTroops);
        attackGarrison(*garrison);
    }

private:
    MapCell target() const { return expedition_.mission().target; }
    // `loot` and `finish` both ask this, so a squad that stays behind is also one that loads
    // nothing.
    bool wouldStay() const { return march_.targetId == PlayerId{} && !expedition_.mission().isAttackOnly; }

    void attackCity() {
        // The map is asked again on arrival, because the city may have moved during the flight.
        if (WorldMap::of(context_).ownerAt(target()) != march_.targetId.number())
            return callOff(InvalidAttack::TargetMoved);
        const Context defender = context_.as(march_.targetId);
        defender.advance();
        const Player victim{defender};
        if (victim.hasBuff(buffSid::kShield)) return callOff(InvalidAttack::TargetProtected);

        const Battle battle = fightAgainst(playerCamp(victim, victim.city().aircraftBox.defence));
        // A computer player never repairs, so its squad is whole again at once.
        if (isHuman(defender)) applyDefenceLosses(defender, battle.defender);
        // What the victim loses is what the surviving squad can carry away, not all that is open
        // to plunder.
        const ResourceCosts spoils = loot(battle, openToPlunder(victim));
        victim.resources().deduct(spoils);
        if (!spoils.empty()) victim.pushResources();
        settleBetweenPlayers(defender, battle, reportOf(battle), spoils);
        finish(battle);
    }

    void attackGarrison(const Expedition& garrison) {
        const Context defender = garrison.owner();
        defender.advance();
        AircraftSlotList& squad = garrison.march().armyExpeditionAircrafts;
        // Worked out before the fight, since afterwards the survivors replace the squad, and a
        // beaten garrison perishes.
        const ResourceCost collected = garrison.collected(time_);
        const Battle battle = fightAgainst(playerCamp(Player{defender}, squad));
        sendToRepair(defender, battle.defender.losses);
        squad = battle.defender.survivors;
        battle.attackerWon ? garrison.perish() : garrison.pushState();

        MailFightReportContent report = reportOf(battle);
        report.thirdName = march_.targetName;
        // The result is not needed here: the cargo is kept in the mission, where the attacker's
        // report takes it from. The defender's report shows all that was collected, even if the
        // winner could not carry it.
        loot(battle, {collected});
        settleBetweenPlayers(defender, battle, report, battle.attackerWon ? ResourceCosts{collected} : ResourceCosts{});
        finish(battle);
    }

    void attackPoint() {
        const Player player{context_};
        // A march without a target player must aim at a resource point; `value` throws if there is
        // none.
        const ResourcePoint point = WorldMap::of(context_).pointAt(target()).value();
        const Battle battle = fightAgainst(computerCamp(point.guard(), point.name()));
        // The attack counts, not the victory, so the level rises after a lost fight too.
        // `claimTask` sets it back to zero for the next such task.
        if (point.level > player.city().npcMaxLvl) {
            player.city().npcMaxLvl = point.level;
            context_.push(AttackedNpcPush{point.level});
        }

        MailFightReportContent report = reportOf(battle);
        // An efficiency of 50 makes spoils of 500, before the squad's load limits them.
        report.resources = changes(loot(battle, {{resourceOf(point.type), point.efficiency() * kRaidMinutes}}), 1);
        // The same award goes to the player and into the report; after a defeat the report has
        // none.
        if (battle.attackerWon) player.grantAndPush(report.awardData.emplace(AwardData{.exp = point.exp()}));
        sendReport(context_, headerOf(attackResult(battle) | FightMailInfo::kResourcePoint, point.name()), report,
                   battle.record);
        finish(battle);
    }

    // The squad is left as it is and the report has no battle record. The way home is counted from
    // the arrival and takes `movingCost`, as after a fight.
    void callOff(InvalidAttack reason) {
        MailFightReportContent report = placed({.attackerName = Player{context_}.profile().name,
                                                .defenderName = march_.targetName,
                                                .attackerId = PlayerId{context_.playerId()},
                                                .defenderId = march_.targetId,
                                                .invalidType = reason});
        const int pointBit = march_.targetId == PlayerId{} ? FightMailInfo::kResourcePoint : 0;
        sendReport(context_, headerOf(FightMailInfo::kAttackInvalid | pointBit, march_.targetName), report, {});
        expedition_.turnHome(time_ + march_.movingCost);
        expedition_.pushState();
    }

    Battle fightAgainst(BattleCamp defender) {
        Battle battle =
            fight(context_.random(), playerCamp(Player{context_}, march_.armyExpeditionAircrafts), std::move(defender));
        // Has to happen before `loot` and `finish`: one measures the load of this squad, the other
        // checks whether anything is left of it.
        march_.armyExpeditionAircrafts = battle.attacker.survivors;
        sendToRepair(context_, battle.attacker.losses);
        countAttack(context_);
        return battle;
    }

    /// Loads the winner. A squad that stays keeps its room for what it will collect.
    ResourceCosts loot(const Battle& battle, const ResourceCosts& spoils) {
        if (!battle.attackerWon || wouldStay()) return {};
        return expedition_.mission().cargo = carriedBy(march_.armyExpeditionAircrafts, spoils);
    }

    /// The loser pays half of the winner's honour, and a beaten defender earns as much revenge. Each gets a report.
    void settleBetweenPlayers(Context defender, const Battle& battle, MailFightReportContent report,
                              const ResourceCosts& defenderLost) {
        const bool won = battle.attackerWon;
        const Context loser = won ? defender : context_;
        // Only the beaten side's losses count. A gain of 25 costs the loser 12, or less if they
        // have less, so their honour does not drop below zero.
        const int gain = honorFor(won ? battle.defender : battle.attacker);
        const int loss = std::min(gain / 2, Player{loser}.city().honor);
        addHonor(won ? context_ : defender, gain);
        addHonor(loser, -loss);

        // One report serves both sides in turn. After the attacker's has gone out, each field that
        // differs is set again for the defender: with a gain of 25, a beaten defender reads -12
        // honour and 25 revenge.
        report.honor = won ? gain : -loss;
        report.resources = changes(expedition_.mission().cargo, 1);
        sendReport(context_, headerOf(attackResult(battle), report.defenderName), report, battle.record);

        // A computer player gets neither revenge nor a report, though its honour has changed
        // above.
        if (!isHuman(defender)) return;
        report.honor = won ? -loss : gain;
        report.revenge = won ? gain : 0;
        report.resources = changes(defenderLost, -1);
        addRevenge(defender, report.revenge);
        const int result = won ? FightMailInfo::kDefenceLost : FightMailInfo::kDefenceWon;
        sendReport(defender, headerOf(result, report.attackerName), report, battle.record);
    }

    void finish(const Battle& battle) {
        // Tested first, because an empty squad can neither stay nor fly home. `perish` ends the
        // expedition, so nothing may use its march afterwards.
        if (march_.armyExpeditionAircrafts.isEmpty()) return expedition_.perish();
        if (battle.attackerWon && wouldStay()) {
            expedition_.station(time_);
        } else {
            expedition_.turnHome(time_ + march_.movingCost);
        }
        expedition_.pushState();
    }

    static int attackResult(const Battle& battle) {
        return battle.attackerWon ? FightMailInfo::kAttackWon : FightMailInfo::kAttackLost;
    }

    FightMailInfo headerOf(int result, const std::string& title) const { return {{.time = time_}, result, title}; }

    MailFightReportContent reportOf(const Battle& battle) const { return placed(battle.report()); }

    // `defenderName` must be filled in by now, as the battlefield is named after it.
    MailFightReportContent placed(MailFightReportContent report) const {
        const MapCell home = homeOf(Player{context_});
        report.battleField = report.defenderName;
        report.battleFieldX = target().x;
        report.battleFieldY = target().y;
        report.attackFieldX = home.x;
        report.attackFieldY = home.y;
        return report;
    }

    // Refers to the caller's expedition, which has to outlive the attack; `march_` likewise refers
    // to its march, so changes to the squad are seen there.
    const Expedition& expedition_;
    Context context_;
    March& march_;
    Seconds time_;
};

}  // namespace

void arrive(const Expedition& expedition, Seconds time) {
    expedition.owner().advance();
    if (expedition.march().status == MarchStatus::Returning) return expedition.comeHome();
    Attack{expedition, time}.carryOut();
}

ResourceCosts openToPlunder(const Player& victim) {
    const double safe = victim.rules().protectedCapacity();
    ResourceCosts amounts;
    for (const ResourceId id : kResourceIds) {
        // With 1,000 protected, a stock of 1,550 leaves 550 open, of which 110 can be taken; a
        // stock of 800 leaves nothing. Such a resource still gets an entry, with the amount zero.
        const auto unprotected = static_cast<std::int64_t>(std::max(victim.resources()[id] - safe, 0.0));
        amounts.push_back({id, unprotected * kPlunderPercent / 100});
    }
    return amounts;
}

}  // namespace morvask::devserver
