#include "game/city/resource_manager.h"

#include "game/player/player_instance.h"

namespace morvask {

void ResourceManager::startUpdateCheck() {
    if (!timer_.isRunning()) timer_.interval({this, &ResourceManager::grow}, 1);
}

void ResourceManager::grow() {
    CityInfo& city = UserInfo::get().city;
    if (TimeUtils::secondsUntil(city.resourceTime + kGrowthStep) > 0) return;
    const PlayerInstance& player = PlayerInstance::get();
    for (const ResourceId id : kResourceIds) {
        city[id] = grown(city[id], player.getMaxResourceCapacity(id), player.getAllTrueOutput(id), 1);
    }
    city.resourceTime += kGrowthStep;
    refresh();
}

}  // namespace morvask
