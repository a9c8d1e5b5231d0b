/*
 * Sends marches out, calls them back, hurries them and lets them arrive. `sendMarch` has
 * `aimAtCity` or `aimAtPoint` check the target and name the threatened player, takes the squad and
 * the energy, and hands the finished record to `Expedition::launch`. Timed and hurried arrivals
 * alike end in `arrive`, which the tick calls for one due march after another.
 */
#include "devserver/router.h"
#include "devserver/world/arrival.h"
#include "devserver/world/world_map.h"
#include "protocol/world/march_messages.h"
#include "rules/prices.h"
#include "rules/world/march_rules.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

/// Fills in the march's target; gives the player whom it threatens, or 0.
Id aimAtCity(Context context, const SendArmy& request, March& march) {
    require(request.targetId != PlayerId{context.playerId()}, ReturnCode::INVALID_TARGET);
    require(WorldMap::of(context).ownerAt(request.cell) == request.targetId.number(), ReturnCode::TARGET_MOVED);
    // The owner has just matched the requested player, so this node is a city and its `player()`
    // is set.
    const NodeInfo node = nodeAt(context, request.cell).value();
    require(!node.player()->isProtection, ReturnCode::TARGET_SHIELDED);
    march.targetId = request.targetId;
    march.targetName = node.player()->name;
    return request.targetId.number();
}

Id aimAtPoint(Context context, const SendArmy& request, March& march) {
    const auto point = WorldMap::of(context).pointAt(request.cell);
    require(point.has_value(), ReturnCode::INVALID_TARGET);
    march.targetName = point->name();
    march.resourceEfficiency = point->efficiency();
    const auto garrison = Expedition::stationedAt(context, request.cell);
    // A point held only by its computer guard gives 0: nobody is warned, and the sender keeps
    // their shield.
    const Id holderId = garrison ? garrison->owner().playerId() : 0;
    require(holderId != context.playerId(), ReturnCode::INVALID_TARGET);
    return holderId;
}

Seconds flightTime(const Player& player, MapCell target) {
    const MarchSpeed speed{player.city().technologiesInfo.infos.levelOf(researchSid::kMarchSpeed),
                           player.hasBuff(buffSid::kMarchSpeed), player.vip().marchSpeed};
    // Rounded up to whole seconds, so 61.2 becomes 62 and a march never arrives early.
    return static_cast<Seconds>(std::ceil(marchTime(homeOf(player), target, speed)));
}

/// Whoever attacks another player gives up their own shield.
SendArmy::Reply sendMarch(Context context, const SendArmy& request) {
    const Player player{context};
    March march{.posX = request.cell.x, .posY = request.cell.y, .armyExpeditionAircrafts = request.squad};
    const Id threatenedId =
        request.targetId != PlayerId{} ? aimAtCity(context, request, march) : aimAtPoint(context, request, march);
    // Stationed marches count too, since their records stay until they perish or come home. With a
    // limit of 2 and two marches out, a third is refused.
    require(std::ssize(player.city().armyTask.marches) < player.vip().battleQueueCount, ReturnCode::MARCH_LIMIT);
    require(!request.squad.isEmpty(), ReturnCode::INVALID_SQUAD);
    takeSquad(player, request.squad);
    player.spendEnergy(1);
    march.movingCost = flightTime(player, request.cell);

    // Read before the buff is removed, as the reply must still report it. A point held by another
    // player counts as an attack as much as a city does.
    const bool shieldRemoved = threatenedId != 0 && player.hasBuff(buffSid::kShield);
    if (shieldRemoved) {
        player.removeBuff(buffSid::kShield);
        // Must follow the removal, because it compares the buff as it is now with the state last
        // announced.
        announceShield(context);
    }
    return {shieldRemoved, Expedition::launch(context, march, request.isAttackOnly, threatenedId).march()};
}

/// A march that is still on its way out flies back as long as it has flown.
March withdrawMarch(Context context, const Withdraw& request) {
    const Expedition expedition = Expedition::of(context, request.id);
    const March& march = expedition.march();
    require(march.status != MarchStatus::Returning, ReturnCode::ALREADY_IN_PROGRESS);
    Seconds wayHome = march.movingCost;
    if (march.status == MarchStatus::Stationed) {
        // Has to come before `turnHome`, which overwrites the `endTimeSec` that `collected` counts
        // from. A stationed march then needs the full `movingCost` to get home.
        expedition.mission().cargo = {expedition.collected(context.now())};
    } else {
        // Subtracts the time still to fly: with a cost of 100 and arrival in 70 seconds, 30 have
        // been flown and the way home takes 30. The lower limit of 0 keeps an overdue arrival from
        // making the way home longer than the way out.
        wayHome -= std::max<Seconds>(march.endTimeSec - context.now(), 0);
    }
    expedition.turnHome(context.now() + wayHome);
    return march;
}

DiamondsLeft speedUpMarch(Context context, const SpeedCollect& request) {
    const Player player{context};
    const Expedition expedition = Expedition::of(context, request.id);
    // A stationed march has no arrival to hurry, and its `endTimeSec` lies in the past. Flights
    // out and flights home are both accepted.
    require(expedition.march().status != MarchStatus::Stationed, ReturnCode::NOT_IN_QUEUE);
    player.spendDiamonds(prices::hurry(static_cast<double>(expedition.march().endTimeSec - context.now())));
    // The price is taken first, as it depends on the time left. Arriving may end the march, so
    // `expedition` is not used afterwards.
    arrive(expedition, context.now());
    return {player.profile().gems};
}

/// Marches arrive in their order and at their own times, however long the server has been away.
void moveMarches(Context world) {
    while (const auto expedition = Expedition::firstDue(world)) arrive(*expedition, expedition->mission().due);
}

}  // namespace

void registerMarches(Router& router) {
    // Each round searches again, so an arrival that sets a new `due` already in the past is
    // handled in the same tick.
    router.onTick.push_back(moveMarches);
    router.on(sendMarch);
    router.on(withdrawMarch);
    router.on(speedUpMarch);
}

}  // namespace morvask::devserver
