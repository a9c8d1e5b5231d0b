#pragma once

#include "game/store/iap_mgr.h"

namespace morvask {

struct TrackedPayment;

/// The overseas publisher's builds, which number their payments and report them to its tracking.
class TavrixIAPMgr : public IAPMgr {
public:
    void fetchGoods(Callback<ReturnCode> done) override;
    /// The server reports a payment on the publisher's own page.
    void handleThiredPayComplete(double costUSD, int gems);

protected:
    void startOrder(std::optional<Product> product);
    /// Sets the marks of the pack that is held, and tracks its success.
    void completeOrder();
    TrackedPayment tracked(const Product& product) const;

private:
    std::string orderId_;
};

/// The marks are set when the device reports its success, which may be before or after the server's push.
class IAPMgr_android_tavrix final : public TavrixIAPMgr {
public:
    IAPMgr_android_tavrix();

    void pay(const Product& product) override;
    /// Opens the publisher's own payment page.
    void payOther();

private:
    void handlePayComplete() { completeOrder(); }
    void onConfirmed() override {}
};

class IAPMgr_ios_tavrix final : public TavrixIAPMgr {
public:
    void pay(const Product& product) override;

private:
    void onConfirmed() override { completeOrder(); }
};

}  // namespace morvask
