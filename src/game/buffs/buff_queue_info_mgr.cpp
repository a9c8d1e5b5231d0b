/*
 * Keeps the held buffs in step with the server and the clock: a whole list or a single buff comes
 * in, events go out, and a buff whose time is up leaves by the same removal as one taken off by a
 * caller. The shield also has a local notification. It is planned from the held buff, so it has to
 * be replanned after the queue changes, not before.
 */
#include "game/buffs/buff_queue_info_mgr.h"

#include "game/buffs/buffs_texts.h"
#include "game/city/resource_manager.h"
#include "game/player/user_info.h"
#include "services/language.h"
#include "services/local_noti.h"

namespace morvask {

void BuffQueueInfoMgr::init(const protocol::BuffQueueInfo& info) {
    replaceItems(info.list);
    planShieldNotification();
    dispatchEvent(EVT_TYPE_RESET);
    startUpdateCheck();
}

bool BuffQueueInfoMgr::checkActive(int sid) const {
    const BuffQueueItem* buff = getItem(sid);
    // A buff with exactly 0 seconds left still counts as active here, though the next update
    // removes it.
    return buff && buff->remainingSec() >= 0;
}

bool BuffQueueInfoMgr::isActiveAt(int sid, Seconds time) const {
    const BuffQueueItem* buff = getItem(sid);
    return buff && buff->endTimeSec >= time;
}

std::optional<PropSid> BuffQueueInfoMgr::getPropSidByBuffSid(int sid) {
    // With several rows for the same look, the first one in the table wins.
    const auto found = std::ranges::find(Prop_temp, std::optional{sid}, &PropRow::cityLook);
    return found == Prop_temp.end() ? std::nullopt : std::optional{found->propSid};
}

void BuffQueueInfoMgr::addItem(const protocol::Buff& buff) {
    // Runs while the queue still holds the old buffs, so it has to stay ahead of the store.
    ResourceManager::beforeServerChange();
    store(buff.sid, buff);
    if (buff.sid == buffSid::kShield) planShieldNotification();
    dispatchEvent(EVT_TYPE_BUFF_START.of(buff.sid), buff.sid);
    dispatchEvent(EVT_TYPE_BUFF_START, buff.sid);
}

void BuffQueueInfoMgr::removeItem(int sid) {
    dispatchEvent(EVT_TYPE_BUFF_FINISH.of(sid), sid);
    dispatchEvent(EVT_TYPE_BUFF_FINISH, sid);
    erase(sid);
    // The shield is already erased here, so the replanning cancels the notification and plans no
    // new one.
    if (sid == buffSid::kShield) planShieldNotification();
}

void BuffQueueInfoMgr::update(const BuffQueueItem& item) {
    if (item.remainingSec() <= 0) return removeItem(item.sid);
    dispatchEvent(EVT_TYPE_BUFF_REFRESH, item.sid);
    dispatchEvent(EVT_TYPE_BUFF_REFRESH.of(item.sid), item.sid);
}

void BuffQueueInfoMgr::planShieldNotification() const {
    const std::string id = fmt::format("{}evt_protect_cover{}", UserInfo::get().id, buffSid::kShield);
    // The id is the same for each plan of this player's shield, so the cancel reaches the earlier
    // one. This comes before the check, so a shield that has ended leaves none behind.
    LocalNoti::get().cancel(id);
    if (!checkActive(buffSid::kShield)) return;
    LocalNoti::get().push(Language::get(texts::buffs::kCommanderShieldDownBase),
                          getItem(buffSid::kShield)->remainingSec(), NotiCategory::PROTECT_COVER, id);
}

}  // namespace morvask
