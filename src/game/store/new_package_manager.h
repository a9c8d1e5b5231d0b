#pragma once

#include <map>

#include "base/event.h"
#include "base/scheduler.h"
#include "game/store/product.h"
#include "protocol/store/store_messages.h"

namespace morvask {

/// A starter pack, which is sold to a player once.
struct NewPackageInfo : Product {
    /// What it is said to be worth, in percent of its price.
    int greatValue = 0;
    protocol::AwardData award;
    bool isBuy = false;
    /// The seconds on its card. Nothing happens when they run out.
    int time = 3600;
};

/// The starter packs; empty until the store is first entered.
class NewPackageManager : public Manager<NewPackageManager> {
public:
    /// After a login has replaced the records, for views to redraw whole.
    static constexpr Event<> EVT_TYPE_RESET{"evt_type_reset"};
    /// `.of(sid)`, then plain.
    static constexpr Event<> EVT_BUY_NEW_RECHARGE_REFRESH{"evt_buy_new_recharge_refresh"};
    /// Only `.of(sid)`, with the pack's `time`.
    static constexpr Event<int> EVT_NEW_RECHARGE_REMAINING_TIME_REFRESH{"evt_new_recharge_remaining_time_refresh"};

    void decodeServer(const std::vector<protocol::StarterPack>& packs, bool hasPrices);
    void clear();

    /// By sid.
    const std::map<int, NewPackageInfo>& getGoodsList() const { return goodsList_; }

    bool judgeIsSelf(const std::string& productId) const;
    void setIapData(const std::string& productId, const IapData& data);
    void setIsBuy(const std::string& productId);

    /// Counts the packs' times down.
    void startUpdateCheck();

private:
    bool hasTimeLeft() const;
    void tick();

    std::map<int, NewPackageInfo> goodsList_;
    Timer countdown_;
};

}  // namespace morvask
