#pragma once

#include "base/event.h"
#include "game/store/product.h"
#include "protocol/store/store_messages.h"

namespace morvask {

/// A diamond pack.
struct GoodsInfo : Product {
    /// Its place in the server's list, from 1: the row of IapGoods_temp.
    int configSid = 0;
    /// Its bit in `SetStates::threePurchaseState`.
    std::uint32_t threeMarkValue = 0;
};

/// The diamond packs; empty until the store is first entered.
class GoodsManager : public Manager<GoodsManager> {
public:
    /// After a login has replaced the records, for views to redraw whole.
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};
    void decodeServer(const std::vector<protocol::DiamondPack>& packs, bool hasPrices);
    /// For another player or server: the list is asked for again.
    void clear() {
        goodsList_.clear();
        boughtBeforeListed_.clear();
        dispatchEvent(EVT_TYPE_RESET);
    }

    /// In the server's order, and by sid.
    const std::vector<GoodsInfo>& getGoodsList() const { return goodsList_; }
    std::vector<GoodsInfo> getSortGoodsList() const;

    bool judgeIsSelf(const std::string& productId) const;
    void setIapData(const std::string& productId, const IapData& data);
    /// Marks the pack's triple bonus as used. Before the list has come, the pack's bit is not known yet: a purchase
    /// credited then (a receipt handed in again at a login) is marked when the list comes.
    void setThreeMarkValue(const std::string& productId);
    /// Whether purchases credited before the list came still wait for it to be marked.
    bool hasMarksAwaitingTheList() const { return !boughtBeforeListed_.empty(); }

private:
    std::vector<GoodsInfo> goodsList_;
    std::vector<std::string> boughtBeforeListed_;
};

}  // namespace morvask
