/*
 * Holds the diamond packs in the server's order and turns a product id into the bonus bit to mark.
 * Purchases credited before the list arrives wait by id and are marked once `decodeServer` has
 * filled it.
 */
#include "game/store/goods_manager.h"

#include <algorithm>
#include <utility>

#include "game/states/set_states.h"

namespace morvask {

void GoodsManager::decodeServer(const std::vector<protocol::DiamondPack>& packs, bool hasPrices) {
    goodsList_.clear();
    for (const protocol::DiamondPack& pack : packs) {
        // The size is read before the push, so the first pack gets 1 and the third gets 3.
        goodsList_.push_back(
            {Product::from(pack, hasPrices), static_cast<int>(goodsList_.size()) + 1, pack.threeMarkValue});
    }
    // The waiting ids are moved out first: if the new list is empty, `setThreeMarkValue` queues
    // them again without touching the range being walked.
    for (const std::string& productId : std::exchange(boughtBeforeListed_, {})) setThreeMarkValue(productId);
}

std::vector<GoodsInfo> GoodsManager::getSortGoodsList() const {
    std::vector<GoodsInfo> sorted = goodsList_;
    // Stable, so packs with equal sids keep the server's order.
    std::ranges::stable_sort(sorted, {}, &GoodsInfo::sid);
    return sorted;
}

bool GoodsManager::judgeIsSelf(const std::string& productId) const {
    return std::ranges::count(goodsList_, productId, &GoodsInfo::productId) > 0;
}

void GoodsManager::setIapData(const std::string& productId, const IapData& data) {
    for (GoodsInfo& goods : goodsList_) {
        if (goods.productId == productId) goods.iapData = data;
    }
}

void GoodsManager::setThreeMarkValue(const std::string& productId) {
    if (goodsList_.empty()) return boughtBeforeListed_.push_back(productId);
    const auto found = std::ranges::find(goodsList_, productId, &GoodsInfo::productId);
    if (found != goodsList_.end()) SetStates::get().threePurchaseState.setTypeValue(found->threeMarkValue);
}

}  // namespace morvask
