/*
 * Serves the requests that start, finish, speed up or cancel building steps, and the purchase of
 * further queues. `construct` and `upgrade` share `startStep`, which checks, charges and files an
 * order; the level rises only when `finish` runs. The queue is keyed by building id, so a building
 * has at most one order, while speeding up and cancelling name the order's own id.
 */
#include "devserver/city/city_time.h"
#include "devserver/router.h"
#include "protocol/buildings/building_messages.h"
#include "rules/game_cfg.h"
#include "rules/prices.h"

#include <cstdint>

namespace morvask::devserver {
namespace {

using namespace protocol;

// A reference into the city record: what callers insert or erase here changes the player's queue
// directly.
std::map<BuildingId, BuildOrder>& queueOf(const Player& player) {
    return player.city().buildingsInfo.buildQueue;
}

const BuildingInfo& buildingOf(const Player& player, BuildingId id) {
    return require(findBuildingById(player.buildings(), id), ReturnCode::NOT_FOUND);
}

// Time and cost are read from the row of the building as it stands, before the step raises its
// level.
double stepSeconds(const Player& player, const BuildingInfo& building) {
    return player.rules().buildTime(static_cast<double>(levelRowOf(building).upgradeTime), player.durationFactor());
}

void requireNextStep(const Player& player, const BuildingInfo& building) {
    require(!queueOf(player).contains(building.id), ReturnCode::ALREADY_IN_PROGRESS);
    require(building.level < GameCfg::BUILDING_MAX_LEVEL, ReturnCode::AT_TOP_LEVEL);
    // The command centre is bound only by the top level. With the centre at 20, another building
    // at 19 may still go to 20, but at 20 it is refused.
    require(building.sid == BuildingKind::CommandCentre || building.level < player.centreLevel(),
            ReturnCode::BUILDING_LEVEL_TOO_LOW);
}

OrderStarted startStep(const Player& player, const BuildingInfo& building, bool useDiamonds) {
    requireNextStep(player, building);
    // The VIP level's queues and the bought ones add up: 2 and 1 allow three orders at a time, and
    // a fourth is refused.
    const std::int64_t queues =
        std::int64_t{player.vip().buildQueueCount} + player.states().get(StateKey::ExtraBuildQueues);
    require(std::ssize(queueOf(player)) < queues, ReturnCode::QUEUE_FULL);
    // Charged only after the checks above have passed.
    player.spendResources(levelRowOf(building).need, useDiamonds);

    const BuildOrder order{player.nextQueueId(), player.endTimeAfter(stepSeconds(player, building)), building.id};
    queueOf(player)[building.id] = order;
    return {order.id, order.endTimeSec, player.profile().gems};
}

Construct::Reply construct(Context context, const Construct& request) {
    const Player player{context};
    require(std::ranges::count(buildableKinds(request.location), request.sid) > 0, ReturnCode::NOT_FOUND);
    require(isLocationOpen(request.location, player.centreLevel(), player.level()), ReturnCode::BUILDING_LEVEL_TOO_LOW);

    // Buildings are never removed, so counting them gives ids that fit the production queue's byte. A cancelled
    // construction leaves its building at level 0, to be taken up again.
    const BuildingId freeId{static_cast<std::int64_t>(player.buildings().size()) + 1};
    const BuildingInfo fresh{request.sid, freeId, 0, request.location};
    // An occupied location keeps its building and id, and `fresh` is dropped. The check below then
    // lets through only a level 0 building of the requested kind.
    const BuildingInfo& building = player.buildings().try_emplace(request.location, fresh).first->second;
    require(building.level == 0 && building.sid == request.sid, ReturnCode::CONDITIONS_NOT_MET);
    return {building.id, startStep(player, building, request.useDiamonds)};
}

OrderStarted upgrade(Context context, const Upgrade& request) {
    const Player player{context};
    return startStep(player, buildingOf(player, request.buildingId), request.useDiamonds);
}

DiamondsLeft upgradeImmediately(Context context, const UpgradeImmediately& request) {
    const Player player{context};
    const BuildingInfo& building = buildingOf(player, request.buildingId);
    // The step's own conditions apply, but not the queue limit: no order is filed, so this works
    // with all queues busy.
    requireNextStep(player, building);
    player.spendDiamonds(
        prices::atOnce(stepSeconds(player, building), levelRowOf(building).need, player.vip().freeTime));
    // `finish` reads nothing but the building id from a build order, so the other fields can stay
    // unset.
    finish(player, BuildOrder{.buildingId = building.id});
    return {player.profile().gems};
}

DiamondsLeft speedUp(Context context, const SpeedUpgrade& request) {
    const Player player{context};
    const BuildOrder order = takeOrder(queueOf(player), request.queueId);
    // Only the time left is paid for: an order ending at 1000 costs 60 seconds' worth at 940.
    player.spendDiamonds(prices::speedUp(static_cast<double>(order.endTimeSec - context.now()), player.vip().freeTime));
    finish(player, order);
    return {player.profile().gems};
}

void cancel(Context context, const CancelUpgrade& request) {
    const Player player{context};
    const BuildOrder order = takeOrder(queueOf(player), request.queueId);
    // The level has not risen yet, so this is the same cost row that `startStep` charged; `refund`
    // gives back half of it.
    refund(player, levelRowOf(buildingOf(player, order.buildingId)).need);
}

DiamondsLeft buyQueue(Context context, const BuyBuildingQueue&) {
    const Player player{context};
    // The number bought so far is also the index of the next price, so the purchases end with the
    // price list.
    const auto bought = static_cast<std::size_t>(player.states().get(StateKey::ExtraBuildQueues));
    require(bought < kBuildQueuePrices.size(), ReturnCode::SOLD_OUT);
    player.spendDiamonds(kBuildQueuePrices[bought]);
    player.states().add(StateKey::ExtraBuildQueues, 1);
    return {player.profile().gems};
}

/// What was due has finished already. A construction may be finished free of charge with this notice alone; it takes
/// seconds, so it does no harm when the notice was about another building.
void takeNotice(Context context, const BuildQueueFinished&) {
    const Player player{context};
    std::erase_if(queueOf(player), [&](const auto& entry) {
        // Must be read before `finish`, which raises the level to 1 and would make the
        // construction look like an upgrade. Upgrades stay in the queue.
        const bool isConstruction = buildingOf(player, entry.first).level == 0;
        if (isConstruction) finish(player, entry.second);
        return isConstruction;
    });
}

}  // namespace

void registerBuildings(Router& router) {
    router.on(construct);
    router.on(upgrade);
    router.on(upgradeImmediately);
    router.on(speedUp);
    router.on(cancel);
    router.on(buyQueue);
    router.on(takeNotice);
}

}  // namespace morvask::devserver
