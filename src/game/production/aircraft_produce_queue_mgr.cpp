/*
 * Keeps the running aircraft orders in step with the planned notifications, the idle aircraft
 * counts and the server. An order comes in through init or addItem, is looked at by update, and
 * leaves through removeItem, directly on a cancel or as the last part of produceComplete. told_
 * marks the orders whose aircraft a count from the server already holds, so that finishing them
 * adds nothing twice.
 */
#include "game/production/aircraft_produce_queue_mgr.h"

#include <algorithm>

#include "game/aircraft/aircraft_manager.h"
#include "game/aircraft/aircraft_utils.h"
#include "game/buildings/buildings_info_mgr.h"
#include "game/feedback.h"
#include "game/player/player_instance.h"
#include "game/production/production_requests.h"
#include "game/production/production_texts.h"
#include "services/language.h"
#include "services/local_noti.h"

namespace morvask {
namespace {

// Planning and cancelling must build the same id, or a removed order would still announce itself.
// The user's id keeps the orders of different players apart.
std::string notificationId(std::int64_t queueId) {
    return fmt::format("{}Aircraft_Factory_Queue_Manager{}", UserInfo::get().id, queueId);
}

void planNotification(const AircraftProduceQueueItem& item) {
    const AircraftRow* aircraft = Aircraft_temp.find(item.unitType);
    if (!aircraft || item.remainingSec() <= 0) return;
    LocalNoti::get().push(
        Language::get(texts::production::kCommanderNewAircraftReady, item.unitNum, Language::get(aircraft->name)),
        item.remainingSec(), NotiCategory::CATEGORY_BUILD, notificationId(item.id));
}

}  // namespace

void AircraftProduceQueueMgr::init(const protocol::AircraftProduceQueue& queue) {
    replaceItems(queue.list);
    told_.clear();
    for (const auto& [id, item] : items()) planNotification(item);
    dispatchEvent(EVT_TYPE_RESET);
}

AircraftProduceQueueMgr::Items AircraftProduceQueueMgr::getAircraftQueue(BuildingId buildingId) const {
    Items orders = items();
    std::erase_if(orders, [&](const auto& entry) { return entry.second.bid != buildingId; });
    return orders;
}

bool AircraftProduceQueueMgr::checkPlaneFactoryProduce(int location) const {
    const BuildingInfo* building = BuildingsInfoMgr::get().getBuilding(location);
    return building && building->level > 0 && !getAircraftQueue(building->id).empty();
}

void AircraftProduceQueueMgr::addItem(const protocol::ProductionOrder& order) {
    // An order stored under this id starts unmarked; a leftover mark would make its end add no
    // aircraft.
    told_.erase(order.id);
    planNotification(store(order.id, order));
}

// The timer and the reply to a speed-up both arrive here. Whichever comes second finds no order
// and delivers nothing; just the plain refresh with null goes out. An order whose sid is no
// aircraft leaves the queue without delivery, toast or notice to the server.
void AircraftProduceQueueMgr::produceComplete(std::int64_t queueId) {
    if (const AircraftProduceQueueItem* item = getItem(queueId); item && isAircraftSid(item->unitType)) {
        const protocol::ProductionOrder order = *item;
        AircraftManager::get().setAddAircraftNumBySid(order.unitType, order.unitNum);
        // Still raises the aircraft's refresh and counts the fight power again when the server has told them already.
        PlayerInstance::get().addAircraftNum(order.unitType, told_.contains(queueId) ? 0 : order.unitNum);
        Feedback::get().toast(Language::get(texts::production::kReadyDuty,
                                            AircraftUtils::getRichName(&Aircraft_temp.at(order.unitType)),
                                            order.unitNum));
        exec(SendAircraftQueueCommand{});
    }
    // Comes after the delivery, because removing the order also drops its mark in told_, which the
    // delivery reads.
    removeItem(queueId);
    dispatchEvent(EVT_TYPE_AIRCRAFTFACTORY_REFRESH, nullptr);
}

void AircraftProduceQueueMgr::removeItem(std::int64_t queueId) {
    if (!getItem(queueId)) return;
    LocalNoti::get().cancel(notificationId(queueId));
    erase(queueId);
    told_.erase(queueId);
    dispatchEvent(EVT_TYPE_AIRCRAFTFACTORY_PRODUCE_REFRESH);
}

void AircraftProduceQueueMgr::toldEndedBy(Seconds time, std::optional<int> sid) {
    for (const auto& [id, item] : items()) {
        // Without a sid the order's type is compared with itself, so every kind matches. For a
        // time of 1000, an order ending at 990 is marked and one ending at 1010 is not.
        if (item.endTimeSec <= time && sid.value_or(item.unitType) == item.unitType) told_.insert(id);
    }
}

void AircraftProduceQueueMgr::deliver(int sid, int count) {
    AircraftManager::get().setAddAircraftNumBySid(sid, count);
    PlayerInstance::get().addAircraftNum(sid, count);
}

void AircraftProduceQueueMgr::takeBack(int sid, int count) {
    PlayerInstance& player = PlayerInstance::get();
    // Never takes more than are idle, as some may have been used since delivery: taking back 10
    // with 6 idle removes 6 and leaves 0.
    player.addAircraftNum(sid, -std::min<std::int64_t>(count, player.getAircraftNumBySid(sid)));
}

void AircraftProduceQueueMgr::update(const AircraftProduceQueueItem& item) {
    // Finishing comes first, so the refresh events below reach listeners when the order has
    // already left the queue.
    if (item.remainingSec() <= 0) produceComplete(item.id);
    dispatchEvent(EVT_TYPE_AIRCRAFTFACTORY_REFRESH, &item);
    dispatchEvent(EVT_TYPE_AIRCRAFTFACTORY_REFRESH.of(item.id), &item);
}

}  // namespace morvask
