#include "game/player/vip_manager.h"

#include "game/player/player_instance.h"
#include "rules/player/progression.h"

namespace morvask::VipManager {

const VipRow& privileges() {
    return vipRow(UserInfo::get().vipLevel);
}

std::int64_t getPlayerVipPoint() {
    return UserInfo::get().vipPoint;
}

int getNextVipPoint() {
    return vipRow(UserInfo::get().vipLevel + 1).point;
}

void setPlayerVipPoint(std::int64_t points) {
    UserInfo& user = UserInfo::get();
    const LevelProgress reached = stepVipLevel({user.vipLevel, points});
    user.vipLevel = reached.level;
    user.vipPoint = reached.points;
    PlayerInstance::get().dispatchEvent(PlayerInstance::noticeMessage::vipPoint);
}

void addVipPoint(std::int64_t points) {
    setPlayerVipPoint(getPlayerVipPoint() + points);
}

}  // namespace morvask::VipManager
