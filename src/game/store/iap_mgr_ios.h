#pragma once

#include "game/store/iap_mgr.h"
#include "game/store/timed_mask.h"

namespace morvask {

struct CashierTransaction;

/// The plain App Store build. A purchase's receipt is stored before it is sent, and sent again at each login until the
/// game server has given a final answer; that answer brings the award. The store's transaction is finished once its
/// receipt is stored: until then the store delivers it again at every start.
class IAPMgr_ios final : public IAPMgr {
public:
    IAPMgr_ios();

    void fetchGoods(Callback<ReturnCode> done) override;
    void pay(const Product& product) override;
    void setCashier() override;
    void reset() override;

    /// Broadcasts that the purchase of a listed product has ended, well or not.
    static void announceEnd(const std::string& productId);

private:
    void getAllIapData(Callback<ReturnCode> done);
    void handleTransaction(const CashierTransaction& transaction);
    void handlePayComplete() { mask_.hide(); }
    void onConfirmed() override;

    TimedMask mask_;
};

}  // namespace morvask
