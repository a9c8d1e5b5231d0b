/*
 * Keeps the scheduled notifications in one list, where group and id together identify an entry.
 */
#include "platform/phone/local_push_proxy.h"

namespace morvask {

void LocalPushProxy::scheduleLlocalNotification(Notification notification) {
    if (!isPermitted_) return;
    std::erase_if(scheduled_, [&](const Notification& held) {
        return held.group == notification.group && held.id == notification.id;
    });
    scheduled_.push_back(std::move(notification));
    // Counted after the replacement, so scheduling the same group and id twice leaves one entry,
    // not two.
    badgeNumber_ = static_cast<int>(scheduled_.size());
}

void LocalPushProxy::cancelNotifications(const std::string& group) {
    std::erase_if(scheduled_, [&](const Notification& held) { return held.group == group; });
}

}  // namespace morvask
