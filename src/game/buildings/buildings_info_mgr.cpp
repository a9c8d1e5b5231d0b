/*
 * Holds the city's buildings by location and their orders by building id, so much of the code
 * translates between the two. An order is stored with a local notification, is announced on each
 * update while time remains, and leaves through one removal whether it is finished or cancelled.
 * Events for a building go out by its id or by its location, depending on the event. The level
 * rises only when an order completes or a caller raises it, not when the order is queued.
 */
#include "game/buildings/buildings_info_mgr.h"

#include "game/buildings/building_requests.h"
#include "game/buildings/buildings_texts.h"
#include "game/feedback.h"
#include "game/player/player_instance.h"
#include "services/language.h"
#include "services/local_noti.h"

namespace morvask {
namespace {

std::string notificationId(const BuildQueueItem& item) {
    // Built from the order's id, not the building's, so that cancelling finds the notification
    // planned for that very order.
    return fmt::format("{}Building_Queue_Manager{}", UserInfo::get().id, item.id);
}

}  // namespace

void BuildingsInfoMgr::init(const protocol::BuildingsInfo& info) {
    infos_ = info.infos;
    replaceItems(info.buildQueue);
    dispatchEvent(EVT_TYPE_RESET);
    startUpdateCheck();
}

const BuildingInfo* BuildingsInfoMgr::getBuilding(int location) const {
    const auto found = infos_.find(location);
    return found == infos_.end() ? nullptr : &found->second;
}

std::optional<int> BuildingsInfoMgr::getLocation(BuildingId buildingId) const {
    // The map is keyed by location, so an id has to be searched for among the buildings.
    const BuildingInfo* building = findBuildingById(infos_, buildingId);
    return building ? std::optional{building->location} : std::nullopt;
}

std::string BuildingsInfoMgr::getBuildName(BuildingId buildingId) const {
    const BuildingInfo* building = findBuildingById(infos_, buildingId);
    return building ? Language::get(buildingNameKey(building->sid, building->location)) : std::string{};
}

const BuildQueueItem* BuildingsInfoMgr::checkBuildingUpgrade(int location) const {
    const BuildingInfo* building = getBuilding(location);
    const BuildQueueItem* item = building ? getItem(building->id) : nullptr;
    // An order that has reached 0 seconds counts as none, though it stays in the queue until it is
    // completed.
    return item && item->remainingSec() > 0 ? item : nullptr;
}

std::optional<BuildQueueItem> BuildingsInfoMgr::getBuildQueueMostMinTime() const {
    // Without this, an empty queue would have its end iterator dereferenced below.
    if (items().empty()) return std::nullopt;
    return std::ranges::min_element(items(), {}, [](const auto& entry) { return entry.second.endTimeSec; })->second;
}

void BuildingsInfoMgr::addQueueItem(const protocol::BuildOrder& order, int location, BuildingKind sid) {
    // Leaves a building that already stands there as it is: an upgrade from level 3 stays at 3
    // until it completes. It has to come before the notification, whose text looks the building's
    // name up by id.
    infos_.try_emplace(location, BuildingInfo{sid, order.buildingId, 0, location});
    // A copy, so that a listener that changes the queue cannot invalidate the item for the events
    // that follow.
    const BuildQueueItem item = store(order.buildingId, order);
    LocalNoti::get().push(Language::get(texts::buildings::kCommanderWorkComplete, getBuildName(item.buildingId)),
                          item.remainingSec(), NotiCategory::CATEGORY_BUILD, notificationId(item));
    dispatchEvent(EVT_TYPE_START_LEVEL_UP, item);
    dispatchEvent(EVT_TYPE_START_LEVEL_UP_AT.of(location));
    dispatchEvent(EVT_TYPE_START_LEVEL_UP.of(item.buildingId.number()), item);
}

void BuildingsInfoMgr::levelUpCompleteItem(BuildingId buildingId) {
    // Lets the timer and a speed-up both call this: whichever comes second finds no order and
    // raises nothing.
    if (!getItem(buildingId)) return;
    if (const auto location = getLocation(buildingId)) {
        // Raised before the toast, which reads the level back: an upgrade from 3 announces 4.
        PlayerInstance::get().buildingLvlUp(*location);
        Feedback::get().toast(
            Language::get(texts::buildings::kReachedLv, getBuildName(buildingId), levelAt(infos_, *location)));
        exec(SendBuildQueueCommand{});
    }
    // Also reached when the building is unknown, so such an order does not stay in the queue and
    // come due again at each update.
    removeQueueItem(buildingId);
}

void BuildingsInfoMgr::cancelLevelUpItem(int location) {
    // Announced while the order is still queued. The removal then raises the completion event as
    // well, so its listeners hear of cancelled orders too.
    dispatchEvent(EVT_TYPE_CANCEL_LEVEL_UP, location);
    dispatchEvent(EVT_TYPE_CANCEL_LEVEL_UP.of(location), location);
    if (const BuildingInfo* building = getBuilding(location)) removeQueueItem(building->id);
}

bool BuildingsInfoMgr::lowerLevel(int location, int level) {
    const auto found = infos_.find(location);
    // Only ever lowers: from 5 to 4 gives true, while 4 to 4 or 3 to 4 changes nothing and gives
    // false.
    if (found == infos_.end() || found->second.level <= level) return false;
    found->second.level = level;
    return true;
}

void BuildingsInfoMgr::update(const BuildQueueItem& item) {
    if (item.remainingSec() <= 0) return levelUpCompleteItem(item.buildingId);
    dispatchEvent(EVT_TYPE_UPDATE_REMAINING_TIME, item);
    dispatchEvent(EVT_TYPE_UPDATE_REMAINING_TIME.of(item.buildingId.number()), item);
    if (const auto location = getLocation(item.buildingId))
        dispatchEvent(EVT_TYPE_UPDATE_REMAINING_TIME_2.of(*location), item);
}

void BuildingsInfoMgr::removeQueueItem(BuildingId buildingId) {
    // Has to precede the erase, since the notification's id is made from the order.
    if (const BuildQueueItem* item = getItem(buildingId)) LocalNoti::get().cancel(notificationId(*item));
    erase(buildingId);
    const std::optional<int> location = getLocation(buildingId);
    // Raised even when no order was held, as when a cancel's reply comes after the timer.
    dispatchEvent(EVT_TYPE_LEVEL_UP_COMPLETE, location.value_or(0));
    if (location) dispatchEvent(EVT_TYPE_LEVEL_UP_COMPLETE.of(*location), *location);
}

}  // namespace morvask
