/*
 * Adds growth to the city in UserInfo in whole steps of kGrowthStep: one per timer tick, or
 * several in a row when an outcome or a server change must come after them. Each path goes through
 * creditStep, which moves resourceTime on by one step and so brings the loops to an end.
 */
#include "game/city/resource_manager.h"

#include "game/city/city_info_mgr.h"
#include "game/player/player_instance.h"
#include "net/socket_adapter.h"

namespace morvask {

void ResourceManager::startUpdateCheck() {
    if (!timer_.isRunning()) timer_.interval({this, &ResourceManager::grow}, 1);
}

void ResourceManager::grow() {
    isToldByServer_ = false;
    if (isStepDue()) creditStep();
}

void ResourceManager::growUntil(Seconds time) {
    while (isStepDue() && UserInfo::get().city.resourceTime + kGrowthStep <= time) creditStep();
}

void ResourceManager::beforeServerChange() {
    ResourceManager* self = find();
    if (!self || self->isCatchingUp_ || self->isToldByServer_ || !SocketAdapter::isDelivering() ||
        !UserInfo::get().isComplete)
        return;
    // creditStep applies finished work and notifies listeners, either of which may lead back here;
    // the flag turns such a nested call away.
    self->isCatchingUp_ = true;
    while (self->isStepDue()) self->creditStep();
    self->isCatchingUp_ = false;
}

void ResourceManager::afterServerTold() {
    if (ResourceManager* self = find()) self->isToldByServer_ = true;
}

bool ResourceManager::isStepDue() const {
    return TimeUtils::secondsUntil(UserInfo::get().city.resourceTime + kGrowthStep) <= 0;
}

void ResourceManager::creditStep() {
    CityInfo& city = UserInfo::get().city;
    const Seconds step = city.resourceTime + kGrowthStep;
    // Must come before the output is read, since a finished building or buff can alter it.
    if (auto* work = CityInfoMgr::find()) work->completeEndedBefore(step);
    const PlayerInstance& player = PlayerInstance::get();
    for (const ResourceId id : kResourceIds) {
        city[id] = grown(city[id], player.getMaxResourceCapacity(id), player.getAllTrueOutput(id, step), 1);
    }
    city.resourceTime = step;
    refresh();
}

}  // namespace morvask
