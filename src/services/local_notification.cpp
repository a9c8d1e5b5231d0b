/*
 * Keeps notifications in memory with an absolute end time and gives them to the system when the
 * client goes to the background. Coming back to the front withdraws them from the system but
 * leaves the pending map alone. The next move to the background therefore drops what has run out
 * and schedules the rest anew.
 */
#include "services/local_notification.h"

#include <cmath>

#include "base/log.h"
#include "base/time_utils.h"
#include "platform/phone/local_push_proxy.h"
#include "services/cfg.h"

namespace morvask {
namespace {

// One group name for all notifications, so that a single call can withdraw them together.
std::string group() {
    return fmt::format("{}_user", CFG::APP_NAME);
}

}  // namespace

LocalNotification::LocalNotification() {
    LocalPushProxy::get().regLocalNotification();
}

void LocalNotification::push(std::string content, double delaySec, NotiCategory category, const std::string& id) {
    logInfo("添加本地推送:\t{}\t{}\t{}\t{}", content, delaySec, categoryText(category), id);
    pending_[id] = {std::move(content), category, TimeUtils::getSyncSeconds() + delaySec};
}

void LocalNotification::cancel(const std::string& id) {
    logInfo("取消本地推送:\t{}", id);
    pending_.erase(id);
}

void LocalNotification::app2background() {
    const double now = TimeUtils::getSyncSeconds();
    // Runs before scheduling so that no negative delay is passed on; an entry due right now stays,
    // with a delay of 0.
    std::erase_if(pending_, [&](const auto& entry) {
        logInfo("检查:\t{}", entry.first);
        const bool isOver = secondsBetween(now, entry.second.scheduleEndSec) < 0;
        if (isOver) logInfo("已过期:\t{}", entry.first);
        return isOver;
    });
    for (const auto& [id, pending] : pending_) {
        // An entry of a disabled category stays pending and can still be scheduled once the
        // category is included.
        if (!enabled_.contains(pending.category)) continue;
        // Rounds up so that the notification does not come early: 0.2 s becomes 1.
        const int delaySec = static_cast<int>(std::ceil(secondsBetween(now, pending.scheduleEndSec)));
        logInfo("添加本地推送:\t{}\t{}", id, delaySec);
        LocalPushProxy::get().scheduleLlocalNotification({pending.alterContent, delaySec, group(), id});
    }
}

void LocalNotification::app2foreground() {
    LocalPushProxy::get().cancelNotifications(group());
    LocalPushProxy::get().clearIconBadgeNumber();
}

}  // namespace morvask
