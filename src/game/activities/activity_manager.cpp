/*
 * Keeps the list of open activities in tile order. Fixed activities open by their own rule at
 * init, while dynamic ones follow the server's list and close when their end time passes, which a
 * ticker checks. Opening and closing both go through setOpen, so the list and the activity's own
 * flag change together.
 */
#include "game/activities/activity_manager.h"

#include <algorithm>

#include "net/s2c_data_update.h"
#include "rules/activities/activity_tables.h"
#include "services/game_utils.h"

namespace morvask {
namespace {

std::pair<int, int> tileOrder(const AbstractActivityInfo* info) {
    // Pairs compare by priority first and by sid only on a tie, so (1, 9) comes before (2, 3).
    return {FixAndDynamicAct_temp.at(info->getSid()).priority, info->getSid()};
}

}  // namespace

void ActivityManager::init(const protocol::DynamicActivityList& open) {
    for (FixedActivityInfo* info : fixedRecords()) setOpen(*info, info->judgeOpenValueLogic());
    replaceDynamic(open);
    dispatchEvent(EVT_TYPE_RESET);
}

void ActivityManager::replaceDynamic(const protocol::DynamicActivityList& open) {
    // Closing everything first drops the activities that the new list no longer names. One that is
    // in both lists is closed and opened again, so its listeners hear two events.
    clearAllDynamic();
    for (const auto& [sid, endTimeSec] : open.items) {
        if (auto* info = getActInfoBySid<DynamicActivityInfo>(sid))
            refreshOneAct(*info, GameUtils::modifyTimeZone(endTimeSec));
    }
}

void ActivityManager::deleteOneAct(AbstractActivityInfo& info) {
    // The check matters because setOpenValue sends its event even when nothing changes, and tick
    // calls this for activities that are long closed.
    if (info.getOpenValue()) setOpen(info, false);
}

bool ActivityManager::judgeHomePage() const {
    return std::ranges::any_of(openActivityList_, &AbstractActivityInfo::judgeHomePage);
}

std::vector<FixedActivityInfo*> ActivityManager::fixedRecords() {
    return {&signInfo, &openServerGiftInfo, &gradePackageInfo, &growthPlanInfo, &firstRechargeActivityInfo};
}

std::vector<DynamicActivityInfo*> ActivityManager::dynamicRecords() {
    return {&bigWheelInfo,         &drawDiamondInfo,      &timeLimitBuyInfo,    &cumulativeRechargeInfo,
            &rapidDevelopmentInfo, &dailyRechargeInfo,    &collectResourceInfo, &gameOfWarInfo,
            &armsRaceInfo,         &bigWheelInfo2,        &timeLimitBuyInfo2,   &cumulativeRechargeInfo2,
            &dailyRechargeInfo2,   &collectResourceInfo2, &gameOfWarInfo2};
}

AbstractActivityInfo* ActivityManager::findRecord(int sid) {
    const auto among = [sid](const auto& records) -> AbstractActivityInfo* {
        const auto found = std::ranges::find(records, sid, &AbstractActivityInfo::getSid);
        return found == records.end() ? nullptr : *found;
    };
    // The sid of BigWheel is the border: a fixed activity needs a lower sid and a dynamic one an
    // equal or higher sid, or it will not be found.
    return sid < sidOf(ActivityKind::BigWheel) ? among(fixedRecords()) : among(dynamicRecords());
}

void ActivityManager::setOpen(AbstractActivityInfo& info, bool isOpen) {
    // Removed first, so that opening an activity twice does not list it twice. The rest stays
    // sorted, as lower_bound requires.
    std::erase(openActivityList_, &info);
    if (isOpen)
        openActivityList_.insert(std::ranges::lower_bound(openActivityList_, tileOrder(&info), {}, tileOrder), &info);
    // Comes last, so that listeners to the event find the list already up to date.
    info.setOpenValue(isOpen);
}

void ActivityManager::clearAllDynamic() {
    for (DynamicActivityInfo* info : dynamicRecords()) deleteOneAct(*info);
}

void ActivityManager::refreshOneAct(DynamicActivityInfo& info, Seconds endTimeSec) {
    // The end time is set before the opening event goes out, so listeners read the new one.
    info.setEndTimeSec(endTimeSec);
    setOpen(info, true);
    if (!ticker_.isRunning()) ticker_.interval({this, &ActivityManager::tick}, 1);
}

void ActivityManager::tick() {
    for (DynamicActivityInfo* info : dynamicRecords()) {
        // Expiry is checked before the time event, so an activity that has just run out sends its
        // closing event and no further time refresh.
        if (info->remainingSec() <= 0) deleteOneAct(*info);
        if (info->getOpenValue()) info->dispatchEvent(DynamicActivityInfo::EVT_ACTIVTIY_TIME_REFRESH);
    }
    // Stops once no dynamic activity is open; refreshOneAct starts it again with the next one.
    if (std::ranges::none_of(dynamicRecords(), &AbstractActivityInfo::getOpenValue)) ticker_.stop();
}

void registerActivityPushes(S2CDataUpdate& pushes) {
    // A push replaces the dynamic activities as a whole. The fixed ones are left alone, and no
    // reset event is sent.
    pushes.on(+[](const protocol::ActivityListPush& push) { ActivityManager::get().replaceDynamic(push); });
}

}  // namespace morvask
