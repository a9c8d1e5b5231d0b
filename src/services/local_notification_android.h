#pragma once

#include <map>
#include <set>

#include "services/data_storage.h"
#include "services/local_noti.h"

namespace morvask {

/// Notifications on Android: each is handed to the Android side as soon as its category is enabled. What has been
/// handed over is kept on the device, so that a later run can replace or cancel it.
class LocalNotification_android final : public LocalNoti {
public:
    /// Added to every delay that the Android side is given.
    static constexpr int TRIGGER_DELAY_SEC = 3;

    /// Withdraws what an earlier run handed over and has come due since.
    LocalNotification_android();

    /// A delay of 0 or less is ignored.
    void push(std::string content, double delaySec, NotiCategory category, const std::string& id) override;
    void cancel(const std::string& id) override;
    void includeCategory(NotiCategory category) override;
    void excludeCategory(NotiCategory category) override;

private:
    void handOver(const NotificationRecord& record, double nowSec);
    void withdraw(const std::string& id);
    static void send(std::string_view method, const NotificationRecord& record, double nowSec);

    std::map<NotiCategory, NotificationRecords> byCategory_;
    std::set<NotiCategory> enabled_;
    NotificationRecords handedOver_;
};

}  // namespace morvask
