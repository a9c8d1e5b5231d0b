/*
 * Turns the events of one buff into calls of a single callback, with the remaining time while the
 * buff runs and nothing otherwise.
 */
#include "screens/buildings/warehouse/buff_watch.h"

#include "base/unit_conversion.h"
#include "game/buffs/buff_queue_info_mgr.h"
#include "game/player/user_info_mgr.h"

namespace morvask {

void BuffWatch::init() {
    BuffQueueInfoMgr& buffs = BuffQueueInfoMgr::get();
    listen(buffs, BuffQueueInfoMgr::EVT_TYPE_BUFF_START.of(buffSid_), &BuffWatch::report);
    listen(buffs, BuffQueueInfoMgr::EVT_TYPE_BUFF_REFRESH.of(buffSid_), &BuffWatch::report);
    // The buff is still there while its end is announced.
    listen(buffs, BuffQueueInfoMgr::EVT_TYPE_BUFF_FINISH.of(buffSid_), [this] {
        // The timeout of zero puts the check off, since checkActive could still find the buff now.
        timeout({this, &BuffWatch::report}, 0);
    });
    listen(UserInfoMgr::get(), UserInfoMgr::EVT_TYPE_RESET, &BuffWatch::report);
    report();
}

void BuffWatch::report() {
    const BuffQueueInfoMgr& buffs = BuffQueueInfoMgr::get();
    if (!buffs.checkActive(buffSid_)) return report_(std::nullopt);
    report_(UnitConversion::handleTime4(buffs.getItem(buffSid_)->remainingSec()));
}

}  // namespace morvask
