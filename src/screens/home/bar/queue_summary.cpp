/*
 * Turns the state of the player's queues and buffs into short texts and reminder flags. Each
 * function reads the game's singletons afresh and keeps nothing, so a caller must ask again to see
 * a change. The three queue texts share countOrCountdown, and the two buff texts share
 * buffsBetween.
 */
#include "screens/home/bar/queue_summary.h"

#include <algorithm>

#include "game/buffs/buff_queue_info_mgr.h"
#include "game/buildings/buildings_info_mgr.h"
#include "game/player/player_instance.h"
#include "game/player/vip_manager.h"
#include "game/production/aircraft_produce_queue_mgr.h"
#include "game/research/technologies_info_mgr.h"
#include "screens/common/hangar_choice.h"
#include "screens/home/bar/bar_parts.h"

namespace morvask::QueueSummary {
namespace {

constexpr std::array kHangars{fixedBldLocation::planeOne, fixedBldLocation::planeTwo};
constexpr int kLastResourceBuff = 5;
constexpr int kLastBattleBuff = 13;

// Both ends count: sids 6 to 13 are 8 kinds, so three running ones give "3/8". An entry with no
// time left is not counted.
std::string buffsBetween(int firstSid, int lastSid) {
    const auto running = std::ranges::count_if(BuffQueueInfoMgr::get().getItems(), [&](const auto& entry) {
        return entry.first >= firstSid && entry.first <= lastSid && entry.second.remainingSec() > 0;
    });
    return fmt::format("{}/{}", running, lastSid - firstSid + 1);
}

template <class Queue>
std::string countOrCountdown(const Queue& queue, std::ptrdiff_t count, int capacity) {
    // Only an exact match leads to a countdown: 1 of 2 gives "1/2", 2 of 2 the time left. A count
    // above the capacity prints as a pair too, and a missing order counts as 0 seconds.
    if (count != capacity) return fmt::format("{}/{}", count, capacity);
    const auto* first = queue.getItem(queue.checkMinTimeId());
    return countdownText(first ? first->remainingSec() : 0);
}

int levelOf(int location) {
    return PlayerInstance::get().getBuildingLvl(location);
}

using HangarChoice::ordersAt;

}  // namespace

std::string resourceBuffs() {
    return buffsBetween(1, kLastResourceBuff);
}

std::string battleBuffs() {
    return buffsBetween(kLastResourceBuff + 1, kLastBattleBuff);
}

std::string research() {
    const TechnologiesInfoMgr& queue = TechnologiesInfoMgr::get();
    return countOrCountdown(queue, std::ssize(queue.getQueue()), VipManager::getVipTechQueueCount());
}

// Both factors set the capacity: 2 built hangars with 3 places each take 6 orders.
std::string production() {
    return countOrCountdown(AircraftProduceQueueMgr::get(), ordersAt(kHangars[0]) + ordersAt(kHangars[1]),
                            builtHangars() * VipManager::getVipProduceQueueCount());
}

std::string building() {
    const BuildingsInfoMgr& queue = BuildingsInfoMgr::get();
    return countOrCountdown(queue, std::ssize(queue.getBuildQueue()), PlayerInstance::get().getBuildQueueAllCount());
}

bool isResearchIdle() {
    return TechnologiesInfoMgr::get().getQueue().empty();
}

// One built hangar without orders is enough; a hangar at level 0 is skipped.
bool isProductionIdle() {
    return std::ranges::any_of(kHangars, [](int hangar) { return levelOf(hangar) > 0 && ordersAt(hangar) == 0; });
}

// One free place is enough here: 1 order on 2 places is idle, whereas a single order already makes
// isResearchIdle false.
bool isBuildingIdle() {
    return std::ssize(BuildingsInfoMgr::get().getBuildQueue()) < PlayerInstance::get().getBuildQueueAllCount();
}

int builtHangars() {
    return static_cast<int>(std::ranges::count_if(kHangars, [](int hangar) { return levelOf(hangar) > 0; }));
}

}  // namespace morvask::QueueSummary
