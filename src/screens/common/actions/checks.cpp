/*
 * Decides whether the player may go on with an action, comparing what is asked with the diamonds
 * held or the orders running with the queues allowed. A check that fails opens its own pop-up
 * before returning false, so callers just stop and add no message. Nothing is reserved or spent
 * here.
 */
#include "screens/common/actions/checks.h"

#include "game/buildings/buildings_info_mgr.h"
#include "game/player/player_instance.h"
#include "game/player/vip_manager.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "game/research/technologies_info_mgr.h"
#include "game/states/set_states.h"
#include "screens/common/popups/build_queue_pop_window.h"
#include "screens/common/popups/buildings_pops.h"
#include "screens/common/popups/store_pops.h"
#include "screens/common/popups/vip_tips_info.h"

namespace morvask {

namespace {

/// Those of the top VIP level and all that can be bought.
constexpr int kMostBuildQueues = 8;

}  // namespace

bool checkDiamonds(std::int64_t price) {
    if (price <= PlayerInstance::get().getDiamond()) return true;
    MUIPop::MUIToReCharge();
    return false;
}

bool checkBuildQueue(Callback<> retry) {
    // `std::ssize` gives a signed count, which compares cleanly with the signed limits.
    const auto running = std::ssize(BuildingsInfoMgr::get().getBuildQueue());
    if (running < PlayerInstance::get().getBuildQueueAllCount()) return true;
    // The order of the cases matters: buying comes first, then the absolute maximum, then the VIP
    // limit. When no more can be bought, 8 running orders show that the queues are full, while 5
    // running at a limit of 5 show the VIP notice.
    if (SetStates::get().buildQueueNumState.judgeIsBuy()) {
        BuildQueuePopWindow::show(std::move(retry));
    } else if (running >= kMostBuildQueues) {
        MUIPop::buildQueueFull();
    } else {
        showBuildQueueLimit();
    }
    return false;
}

bool checkResearchQueue() {
    const int limit = VipManager::getVipTechQueueCount();
    if (std::ssize(TechnologiesInfoMgr::get().getQueue()) < limit) return true;
    VipTipsInfo::show({"uc326", "uc327", "uc328"}, limit);
    return false;
}

// Counts only this building's orders, so a full queue in one hangar does not block another.
bool checkProduceQueue(BuildingId buildingId) {
    const int limit = VipManager::getVipProduceQueueCount();
    if (std::ssize(AircraftProduceQueueMgr::get().getAircraftQueue(buildingId)) < limit) return true;
    VipTipsInfo::show({"uc329", "uc330", "uc331"}, limit);
    return false;
}

void showBuildQueueLimit() {
    VipTipsInfo::show({"uc323", "uc324", "uc325"}, VipManager::getVipBuildQueueCount());
}

}  // namespace morvask
