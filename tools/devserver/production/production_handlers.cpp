/*
 * Takes orders for new aircraft and for refits, and completes, hurries or cancels them. check()
 * validates an order and works out its time for both start(), which queues it, and
 * produceAtOnce(), which skips the queue. Queued orders live in the city's list under their id,
 * and takeOrder() hands one over for hurrying or cancelling.
 */
#include "devserver/city/city_time.h"
#include "devserver/router.h"
#include "protocol/production/production_messages.h"
#include "rules/prices.h"

namespace morvask::devserver {
namespace {

using namespace protocol;

/// An order that its building can take.
struct CheckedOrder {
    const AircraftRow& aircraft;
    bool isRefit;
    double seconds;
};

CheckedOrder check(const Player& player, const AircraftOrder& order) {
    const AircraftRow& aircraft = require(Aircraft_temp.find(order.sid), ReturnCode::NOT_FOUND);
    const BuildingInfo& building =
        require(findBuildingById(player.buildings(), order.buildingId), ReturnCode::NOT_FOUND);
    // The building decides what kind of order this is; start() then compares that with the
    // request.
    const bool isRefit = building.sid == BuildingKind::ModifyFactory;
    require(isRefit ? aircraft.upCraftCosts.has_value() : building.sid == BuildingKind::Hangar,
            ReturnCode::CONDITIONS_NOT_MET);
    require(order.count > 0 && order.count <= kLargestOrder, ReturnCode::CONDITIONS_NOT_MET);
    // A refit is unlocked by the best hangar, not by the factory's own level: a level 1 factory
    // beside a level 5 hangar refits aircraft up to level 5.
    const int unlockLevel = isRefit ? highestLevelOf(player.buildings(), BuildingKind::Hangar) : building.level;
    require(building.level > 0 && unlockLevel >= aircraft.level, ReturnCode::LOCKED);

    const double each = player.rules().productionTime(
        building.location, baseProductionTime(aircraft, building.location), player.durationFactor());
    // Left unrounded, so that endTimeAfter() rounds the whole order once: 3 at 10.4 seconds take
    // 32 seconds, not 33.
    return {aircraft, isRefit, each * order.count};
}

template <class Request, RecruitType type>
ProductionStarted start(Context context, const Request& request) {
    const Player player{context};
    const auto [aircraft, isRefit, seconds] = check(player, request);
    require(isRefit == (type == RecruitType::Refit), ReturnCode::CONDITIONS_NOT_MET);
    auto& orders = player.city().aircraftProduceQueue.list;
    // Counts this building's orders alone, so the VIP limit holds for each building separately.
    const auto running =
        std::ranges::count(orders, request.buildingId, [](const auto& entry) { return entry.second.bid; });
    require(running < player.vip().produceQueueCount, ReturnCode::QUEUE_FULL);

    const ProductionCost cost = productionCost(aircraft, request.count, isRefit);
    // The three payments can each refuse after an earlier one has gone through, so this relies on
    // a refused request leaving no change behind.
    player.spendResources(cost.resources);
    if (cost.aircraft.count > 0) player.spendAircraft(cost.aircraft.sid, cost.aircraft.count);
    if (cost.prop.count > 0) player.spendProps(cost.prop.sid, cost.prop.count);

    const std::int64_t id = player.nextQueueId();
    // The time runs from now, whatever else the building has queued: its orders run side by side.
    orders[id] = {id, player.endTimeAfter(seconds), request.buildingId, request.sid, request.count, type};
    return {id, orders[id].endTimeSec};
}

DiamondsLeft produceAtOnce(Context context, const GemsRecruit& request) {
    const Player player{context};
    const CheckedOrder order = check(player, request);
    player.spendDiamonds(prices::atOnce(order.seconds, order.aircraft.upResourceCosts * request.count));
    // This order was never queued, so it has just the type and the number filled in.
    finish(player, ProductionOrder{.unitType = request.sid, .unitNum = request.count});
    return {player.profile().gems};
}

DiamondsLeft speedUpProduction(Context context, const SpeedRecruit& request) {
    const Player player{context};
    const ProductionOrder order = takeOrder(player.city().aircraftProduceQueue.list, request.queueId);
    // Priced by what is left: an order that ends at 1,300 costs 300 seconds' worth at 1,000.
    player.spendDiamonds(prices::hurry(static_cast<double>(order.endTimeSec - context.now())));
    finish(player, order);
    return {player.profile().gems};
}

/// Aircraft and items come back in full.
void cancelProduction(Context context, const CancelRecruit& request) {
    const Player player{context};
    const ProductionOrder order = takeOrder(player.city().aircraftProduceQueue.list, request.queueId);
    // The order does not store what was paid, so the cost is worked out again from its type,
    // number and kind, by the same function that start() charges with.
    const ProductionCost cost =
        productionCost(Aircraft_temp.at(order.unitType), order.unitNum, order.recruitType == RecruitType::Refit);
    refund(player, cost.resources);
    // Pushed, since this request has no reply to carry what comes back.
    if (cost.aircraft.count > 0) player.grantAndPush({.aircrafts = {cost.aircraft}});
    if (cost.prop.count > 0) player.grantAndPush({.props = {cost.prop}});
}

/// What was due has finished before any request is handled.
void takeProductionNotice(Context, const AircraftQueueFinished&) {}

}  // namespace

void registerProduction(Router& router) {
    router.on(start<Recruit, RecruitType::Production>);
    router.on(start<Refit, RecruitType::Refit>);
    router.on(produceAtOnce);
    router.on(speedUpProduction);
    router.on(cancelProduction);
    router.on(takeProductionNotice);
}

}  // namespace morvask::devserver
