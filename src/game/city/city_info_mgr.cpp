/*
 * Hands the parts of a login record to the timed managers and starts or stops their timers as one
 * group. Once all five queues are filled, init dispatches EVT_TYPE_RESET, so a listener finds none
 * of them still holding the items of an earlier login.
 */
#include "game/city/city_info_mgr.h"

#include "game/buffs/buff_queue_info_mgr.h"
#include "game/buildings/buildings_info_mgr.h"
#include "game/city/resource_manager.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "game/research/technologies_info_mgr.h"
#include "game/world/army_task_queue_manager.h"
#include "protocol/city/city_record.h"

namespace morvask {
namespace {

// ResourceManager belongs to this group although init gives it nothing: what it grows lies in
// UserInfo's city.
template <class Visit>
void forEachTimedManager(Visit visit) {
    visit(BuildingsInfoMgr::get());
    visit(BuffQueueInfoMgr::get());
    visit(ResourceManager::get());
    visit(TechnologiesInfoMgr::get());
    visit(AircraftProduceQueueMgr::get());
    visit(ArmyTaskQueueManager::get());
}

}  // namespace

void CityInfoMgr::init(const protocol::CityRecord& city) {
    BuildingsInfoMgr::get().init(city.buildingsInfo);
    BuffQueueInfoMgr::get().init(city.buffQueue);
    TechnologiesInfoMgr::get().init(city.technologiesInfo);
    AircraftProduceQueueMgr::get().init(city.aircraftProduceQueue);
    ArmyTaskQueueManager::get().init(city.armyTask);
    dispatchEvent(EVT_TYPE_RESET);
}

void CityInfoMgr::startUpdateCheck() {
    forEachTimedManager([](auto& manager) { manager.startUpdateCheck(); });
}

// ResourceManager::creditStep calls this before it reads the output. The limit is exclusive: with
// time 600, an order that ended at 599 is applied and one that ended at 600 is not.
void CityInfoMgr::completeEndedBefore(Seconds time) {
    BuildingsInfoMgr::get().completeEndedBefore(time);
    BuffQueueInfoMgr::get().completeEndedBefore(time);
    TechnologiesInfoMgr::get().completeEndedBefore(time);
    AircraftProduceQueueMgr::get().completeEndedBefore(time);
}

void CityInfoMgr::stopUpdateCheck() {
    forEachTimedManager([](auto& manager) { manager.stopUpdateCheck(); });
}

}  // namespace morvask
