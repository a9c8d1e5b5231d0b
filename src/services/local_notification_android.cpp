/*
 * Keeps two sets of notifications: those pushed in this run, by category, and those the Android
 * side currently holds, which are mirrored in device storage. A push is remembered in the first
 * set and handed over only if its category is enabled. Including or excluding a category later
 * moves its records in or out of the second set. Every change to that set goes through handOver or
 * withdraw, which store it and then send the message.
 */
#include "services/local_notification_android.h"

#include <cmath>

#include "base/log.h"
#include "base/time_utils.h"
#include "platform/phone/android_bridge.h"

namespace morvask {

LocalNotification_android::LocalNotification_android() : handedOver_{DataStorage::getLocalNotificationInfo()} {
    const double now = TimeUtils::getSyncSeconds();
    // Iterates over a copy because withdraw removes entries from handedOver_.
    for (const auto& [id, record] : NotificationRecords{handedOver_}) {
        if (secondsBetween(now, record.scheduleEndSec) < 0) withdraw(id);
    }
}

void LocalNotification_android::push(std::string content, double delaySec, NotiCategory category,
                                     const std::string& id) {
    logInfo("添加本地推送=>\t{}\t{}\t{}\t{}", content, delaySec, categoryText(category), id);
    // Returns before the cancel below, so an earlier notification of the same id stays in place.
    if (delaySec <= 0) return;

    // Needed before the new record: the id may sit under another category, and handOver refuses an
    // id that is already handed over.
    cancel(id);
    const double now = TimeUtils::getSyncSeconds();
    const NotificationRecord record{id, DataStorage::generateUniqueId(), std::move(content), now + delaySec};
    byCategory_[category][id] = record;
    if (enabled_.contains(category)) handOver(record, now);
}

void LocalNotification_android::cancel(const std::string& id) {
    logInfo("取消信息推送=>id:{}", id);
    for (auto& [category, records] : byCategory_) records.erase(id);
    withdraw(id);
}

void LocalNotification_android::includeCategory(NotiCategory category) {
    if (!enabled_.insert(category).second) return;
    const double now = TimeUtils::getSyncSeconds();
    for (const auto& [id, record] : byCategory_[category]) handOver(record, now);
}

void LocalNotification_android::excludeCategory(NotiCategory category) {
    if (enabled_.erase(category) == 0) return;
    // The records stay in byCategory_, so including the category again hands over those not yet
    // past.
    for (const auto& [id, record] : byCategory_[category]) withdraw(id);
}

void LocalNotification_android::handOver(const NotificationRecord& record, double nowSec) {
    if (secondsBetween(nowSec, record.scheduleEndSec) < 0 || !handedOver_.emplace(record.strId, record).second) return;
    // Stored before sending, so a run that ends in between still leaves a record by which the next
    // can cancel.
    DataStorage::putLocalNotificationInfo(handedOver_);
    send("push", record, nowSec);
}

void LocalNotification_android::withdraw(const std::string& id) {
    // Takes the record out of the map but keeps it alive for the cancel message.
    const auto entry = handedOver_.extract(id);
    if (!entry) return;
    DataStorage::putLocalNotificationInfo(handedOver_);
    send("cancel", entry.mapped(), TimeUtils::getSyncSeconds());
}

void LocalNotification_android::send(std::string_view method, const NotificationRecord& record, double nowSec) {
    const Json message =
        Json::Object{{"strId", record.strId},
                     {"id", record.id},
                     {"content", record.content},
                     {"delaySec", std::floor(secondsBetween(nowSec, record.scheduleEndSec)) + TRIGGER_DELAY_SEC}};
    AndroidBridge::get().callStaticMethod(android_class::kNotification, method, {message});
}

}  // namespace morvask
