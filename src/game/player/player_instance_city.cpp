// PlayerInstance: resources, buildings and queues.

#include "game/award/held_award.h"
#include "game/buffs/buff_queue_info_mgr.h"
#include "game/buildings/buildings_info_mgr.h"
#include "game/campaign/battles_info_mgr.h"
#include "game/city/building_diamond_calculation.h"
#include "game/city/resource_manager.h"
#include "game/player/player_instance.h"
#include "game/player/vip_manager.h"
#include "game/research/technologies_info_mgr.h"
#include "game/states/set_states.h"
#include "services/game_utils.h"

#include <algorithm>
#include <limits>

namespace morvask {
namespace {

// The methods below take the list from here on each call, so they work on the manager's present
// data and keep no copy of their own.
const BuildingInfos& buildings() {
    return BuildingsInfoMgr::get().getBuildingInfos();
}

}  // namespace

// The amount is signed, which is how reduceResource spends. No bound is checked here, so a caller
// that subtracts must know the balance covers it.
void PlayerInstance::addResource(ResourceId resource, double amount) {
    ResourceManager::beforeServerChange();
    city()[resource] += amount;
    ResourceManager::get().refresh();
}

void PlayerInstance::reduceResource(ResourceId resource, double amount) {
    // An amount above the balance changes nothing, not even in part: with 100 held, 120 leaves 100
    // and raises no refresh, while exactly 100 leaves 0.
    if (amount <= city()[resource]) addResource(resource, -amount);
}

// Takes a whole set of costs with one refresh at the end. This method does not compare them with
// the balances as reduceResource does.
void PlayerInstance::deductResources(const ResourceCosts& costs) {
    ResourceManager::beforeServerChange();
    city().deduct(costs);
    ResourceManager::get().refresh();
}

void PlayerInstance::setGold(double amount) {
    ResourceManager::beforeServerChange();
    city().money = amount;
    ResourceManager::get().refresh();
}

void PlayerInstance::setResources(const protocol::ResourceState& state) {
    // The cast assigns only the Resources part, so the rest of the city info, such as the skills
    // and the fight power, stays as it was. The time is set after it because it must be moved to
    // the synchronised clock's scale.
    static_cast<Resources&>(city()) = Resources::from(state);
    city().resourceTime = GameUtils::modifyTimeZone(state.resourceTime);
    ResourceManager::afterServerTold();
    HeldAward::toldResources();
    ResourceManager::get().refresh();
}

CityRules PlayerInstance::cityRules() const {
    return {buildings(), TechnologiesInfoMgr::get().getInfos(), getVipLevel()};
}

double PlayerInstance::getAllTrueOutput(ResourceId resource) const {
    // The resource's number doubles as the id of its buff, for the queue and for the chapter
    // buffs, so the enum values must stay in step with those ids.
    const int buffId = static_cast<int>(resource);
    return cityRules().output(resource, BuffQueueInfoMgr::get().checkActive(buffId),
                              BattlesInfoMgr::get().getChapterBuffsInfo().levelOf(buffId));
}

double PlayerInstance::getAllTrueOutput(ResourceId resource, Seconds at) const {
    const int buffId = static_cast<int>(resource);
    // Only the queue buff is judged at the given moment; buildings, technologies, VIP level and
    // chapter buffs count as they stand now.
    return cityRules().output(resource, BuffQueueInfoMgr::get().isActiveAt(buffId, at),
                              BattlesInfoMgr::get().getChapterBuffsInfo().levelOf(buffId));
}

int PlayerInstance::getBuildingLvl(int location) const {
    return levelAt(buildings(), location);
}

BuildingKind PlayerInstance::getBuildingSid(int location) const {
    const BuildingInfo* building = BuildingsInfoMgr::get().getBuilding(location);
    // A location without a building gives None, so callers need not check first.
    return building ? building->sid : BuildingKind::None;
}

int PlayerInstance::getBldLevelBySid(BuildingKind sid) const {
    return highestLevelOf(buildings(), sid);
}

bool PlayerInstance::getBuildingIsOpen(int location) const {
    return isBasePlaceOpen(location, getCenterBuildingLvl(), getPlayerLevel());
}

void PlayerInstance::buildingLvlUp(int location) {
    ResourceManager::beforeServerChange();
    const int level = BuildingsInfoMgr::get().raiseLevel(location);
    dispatchEvent(noticeMessage::buildingLvl.of(location));
    dispatchEvent(noticeMessage::buildingLvl);
    // The centre's first level opens nothing by event; only its later rises do.
    if (location != fixedBldLocation::center || level == 1) return;
    for (const BasePlace& place : basePlaces()) {
        // Equality picks the places whose threshold has just been reached: a rise from 4 to 5
        // announces those that need 5, and those that need 4 are not repeated. getBuildingIsOpen
        // weighs the player level too, so the event alone does not prove a place open.
        if (place.centreLevel == level) dispatchEvent(noticeMessage::unLock.of(place.location));
    }
}

void PlayerInstance::buildingLvlBackTo(int location, int level) {
    ResourceManager::beforeServerChange();
    // When the manager reports that nothing was lowered, no listener is told.
    if (!BuildingsInfoMgr::get().lowerLevel(location, level)) return;
    dispatchEvent(noticeMessage::buildingLvl.of(location));
    dispatchEvent(noticeMessage::buildingLvl);
}

double PlayerInstance::getBuildingCurrentUpgradeTime(int location) const {
    return BuildingDiamondCalculation::BuildConstructActualTime(
        static_cast<double>(levelRowOf(buildings().at(location)).upgradeTime));
}

int PlayerInstance::getBuildQueueAllCount() const {
    // Summed in 64 bits: the queues bought are the server's count, which may lie near the largest int.
    const std::int64_t all =
        std::int64_t{VipManager::getVipBuildQueueCount()} + SetStates::get().buildQueueNumState.getBuildQueueNum();
    // Cut to an int's range before narrowing: 2 from VIP and 2147483647 bought make 2147483649,
    // returned as 2147483647.
    return static_cast<int>(std::min<std::int64_t>(all, std::numeric_limits<int>::max()));
}

}  // namespace morvask
