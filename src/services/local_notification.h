#pragma once

#include <map>
#include <set>

#include "services/local_noti.h"

namespace morvask {

/// Notifications on iOS and the desktop: they wait in memory, and the system holds them only while the client is in
/// the background.
class LocalNotification final : public LocalNoti {
public:
    LocalNotification();

    void push(std::string content, double delaySec, NotiCategory category, const std::string& id) override;
    void cancel(const std::string& id) override;
    void includeCategory(NotiCategory category) override { enabled_.insert(category); }
    void excludeCategory(NotiCategory category) override { enabled_.erase(category); }
    void app2background() override;
    void app2foreground() override;

private:
    struct Pending {
        std::string alterContent;
        NotiCategory category;
        double scheduleEndSec;
    };

    std::map<std::string, Pending> pending_;
    std::set<NotiCategory> enabled_;
};

}  // namespace morvask
