/*
 * Keeps the starter packs by sid and counts their times down with one shared timer. Purchases know
 * a pack by its product id, so those methods search the whole map and change each pack that
 * carries the id. The timer runs only while some pack has time left.
 */
#include "game/store/new_package_manager.h"

#include <algorithm>

namespace morvask {

void NewPackageManager::decodeServer(const std::vector<protocol::StarterPack>& packs, bool hasPrices) {
    for (const protocol::StarterPack& pack : packs) {
        // Replaces the whole entry, so `isBuy` and `time` return to their defaults. Packs that the
        // list does not name stay until `clear`.
        goodsList_[pack.sid] = {Product::from(pack, hasPrices), pack.greatValue, pack.award};
    }
}

void NewPackageManager::clear() {
    goodsList_.clear();
    countdown_.stop();
    dispatchEvent(EVT_TYPE_RESET);
}

bool NewPackageManager::judgeIsSelf(const std::string& productId) const {
    return std::ranges::any_of(goodsList_, [&](const auto& entry) { return entry.second.productId == productId; });
}

void NewPackageManager::setIapData(const std::string& productId, const IapData& data) {
    for (auto& [sid, pack] : goodsList_) {
        if (pack.productId == productId) pack.iapData = data;
    }
}

void NewPackageManager::setIsBuy(const std::string& productId) {
    for (auto& [sid, pack] : goodsList_) {
        if (pack.productId != productId) continue;
        pack.isBuy = true;
        // With no time left, `tick` passes over the pack and it no longer keeps the timer running.
        pack.time = 0;
        dispatchEvent(EVT_BUY_NEW_RECHARGE_REFRESH.of(sid));
        dispatchEvent(EVT_BUY_NEW_RECHARGE_REFRESH);
    }
}

void NewPackageManager::startUpdateCheck() {
    if (!countdown_.isRunning() && hasTimeLeft()) countdown_.interval({this, &NewPackageManager::tick}, 1);
}

bool NewPackageManager::hasTimeLeft() const {
    return std::ranges::any_of(goodsList_, [](const auto& entry) { return entry.second.time > 0; });
}

void NewPackageManager::tick() {
    for (auto& [sid, pack] : goodsList_) {
        // The event carries the reduced value: a pack at 3600 reports 3599 first, and its last
        // event reports 0.
        if (pack.time > 0) dispatchEvent(EVT_NEW_RECHARGE_REMAINING_TIME_REFRESH.of(sid), --pack.time);
    }
    if (!hasTimeLeft()) countdown_.stop();
}

}  // namespace morvask
