/*
 * Applies the server's replies about aircraft orders to the client's models. Production and refit
 * share startOrder, which stores the order and then takes its cost; a gem purchase delivers at
 * once, and a speed-up finishes the stored order. What a cancel does depends on whether the timer
 * finished the order before the reply came.
 */
#include "game/production/production_requests.h"

#include "game/aircraft/aircraft_manager.h"
#include "game/player/player_instance.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "game/props/props_info_mgr.h"

namespace morvask {
namespace {

void startOrder(const protocol::AircraftOrder& order, const protocol::ProductionStarted& started, RecruitType type) {
    // Looked up first: a reply for an aircraft that the table lacks is refused before any of it is kept.
    const auto [resources, aircraft, prop] =
        productionCost(Aircraft_temp.at(order.sid), order.count, type == RecruitType::Refit);
    // Fetched before the order is stored, and only when the cost includes aircraft, so an order
    // that consumes none needs no entry in the box.
    auto* refitted = aircraft.count > 0 ? &AircraftManager::get().aircraftBox.at(aircraft.sid) : nullptr;
    AircraftProduceQueueMgr::get().addItem(
        {started.queueId, started.endTimeSec, order.buildingId, order.sid, order.count, type});
    PlayerInstance::get().deductResources(resources);
    if (refitted) refitted->minNum2(aircraft.count);
    if (prop.count > 0) PropsInfoMgr::get().reducePlayerPropByID(prop.sid, prop.count);
}

}  // namespace

void RecruitCommand::apply(const Reply& reply) const {
    startOrder(request, reply, RecruitType::Production);
}

void RefitCommand::apply(const Reply& reply) const {
    startOrder(request, reply, RecruitType::Refit);
}

void GemsRecruitCommand::apply(const Reply& reply) const {
    PlayerInstance::get().setDiamond(reply.gems);
    AircraftProduceQueueMgr::deliver(request.sid, request.count);
}

void SpeedRecruitCommand::apply(const Reply& reply) const {
    PlayerInstance::get().setDiamond(reply.gems);
    AircraftProduceQueueMgr::get().produceComplete(request.queueId);
}

CancleRecruitCommand::CancleRecruitCommand(std::int64_t queueId) : C2SCommand{{queueId}} {
    // Copied now, because the timer may remove the queue's entry before the reply arrives, and the
    // sid and count are then needed to take the aircraft back.
    if (const AircraftProduceQueueItem* item = AircraftProduceQueueMgr::get().getItem(queueId)) order = *item;
}

void CancleRecruitCommand::apply(const Reply&) const {
    AircraftProduceQueueMgr& queue = AircraftProduceQueueMgr::get();
    if (queue.getItem(request.queueId)) return queue.removeItem(request.queueId);
    // Uses the same sid test as produceComplete, so only kinds that completion delivers are taken
    // back.
    if (order && isAircraftSid(order->unitType)) queue.takeBack(order->unitType, order->unitNum);
}

}  // namespace morvask
