#pragma once

#include <string>
#include <vector>

#include "base/singleton.h"

namespace morvask {

/// Stands in for the iOS notification centre: it keeps what the system would hold, and shows nothing.
class LocalPushProxy : public Singleton<LocalPushProxy> {
public:
    struct Notification {
        std::string text;
        int delaySec;
        std::string group;
        std::string id;
    };

    /// Asks for permission to notify, without which nothing is scheduled.
    void regLocalNotification() { isPermitted_ = true; }
    /// Replaces a notification of the same group and id.
    void scheduleLlocalNotification(Notification notification);
    void cancelNotifications(const std::string& group);
    void clearIconBadgeNumber() { badgeNumber_ = 0; }

    const std::vector<Notification>& scheduled() const { return scheduled_; }
    /// What the app's icon shows once all that was scheduled has come due.
    int badgeNumber() const { return badgeNumber_; }

private:
    bool isPermitted_ = false;
    int badgeNumber_ = 0;
    std::vector<Notification> scheduled_;
};

}  // namespace morvask
