#pragma once

#include <optional>
#include <string_view>

#include "rules/activities/activity_tables.h"
#include "rules/player/vip_table.h"

/// The player's VIP points and level, and what that level gives.
namespace morvask::VipManager {

/// The privileges of the present level.
const VipRow& privileges();

/// The points towards the next level, and how many that takes.
std::int64_t getPlayerVipPoint();
int getNextVipPoint();
/// What the next level still takes; 0 once the points have reached it, as a large award can leave them beyond.
std::int64_t pointsStillNeeded();
/// Both raise the level by at most one, and then PlayerInstance's `vipPoint`.
void setPlayerVipPoint(std::int64_t points);
void addVipPoint(std::int64_t points);

inline Seconds getVipFreeTime() {
    return privileges().freeTime;
}
inline int getVipBuildQueueCount() {
    return privileges().buildQueueCount;
}
inline int getVipTechQueueCount() {
    return privileges().techQueueCount;
}
inline int getVipProduceQueueCount() {
    return privileges().produceQueueCount;
}
inline int getVipbattleQueueCount() {
    return privileges().battleQueueCount;
}
/// The energy purchases allowed a day; not the VIP points.
inline int getVipPoint() {
    return privileges().pointCount;
}
/// In percent.
inline int getVipMarchSpeed() {
    return privileges().marchSpeed;
}
inline int getVipDonateNum() {
    return privileges().donateNum;
}
inline int getArenaChallengePointBuyLimit() {
    return privileges().arenaChallengePointBuyNum;
}
inline int getSupplyLineBuyNumLimit() {
    return privileges().supplyLineBuyNum;
}

/// What VIP does to one part of a sign-in's award, given as `AwardItemData` names it. Days and tiers count from 1.
std::optional<SignVipBonus> getDailySignVip(int day, std::string_view type, int sid);
std::optional<SignVipBonus> getContinueSignVip(int tier, std::string_view type, int sid);

/// The ways into the store: its window, the same in place of the top window, and the double-recharge card's pop-up.
/// A build that takes no payments shows an alert instead.
void enterIapWindow();
void switchIapWindow();
void enterResetDoubleRechagerPopWindow();

}  // namespace morvask::VipManager
