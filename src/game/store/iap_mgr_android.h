#pragma once

#include "game/sdk/channel_store_delegate.h"
#include "game/store/iap_mgr.h"
#include "game/store/store_requests.h"

namespace morvask {

/// The Chinese Android stores. Their SDKs report no result: only the server's push confirms a payment.
class ChannelIAPMgr : public IAPMgr {
public:
    void pay(const Product& product) override;

protected:
    virtual void place(StoreOrder order);
};

template <ChannelIds channel>
class ChannelIAPMgrOn : public ChannelIAPMgr {
public:
    void fetchGoods(Callback<ReturnCode> done) override { exec(GetGoodsListInfoCommand<channel>{}, {this, done}); }
};

using IAPMgr_android_1 = ChannelIAPMgrOn<ChannelIds::PAY_PORT_1>;
using IAPMgr_android_uc = ChannelIAPMgrOn<ChannelIds::PAY_PORT_UC>;
using IAPMgr_android_huaWei = ChannelIAPMgrOn<ChannelIds::PAY_PORT_HUA_WEI>;

/// The game server makes the order first; when it refuses, nothing happens.
class IAPMgr_android_vivo final : public ChannelIAPMgrOn<ChannelIds::PAY_PORT_VIVO> {
    void place(StoreOrder order) override;
};

}  // namespace morvask
