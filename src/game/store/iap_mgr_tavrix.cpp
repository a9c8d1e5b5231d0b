/*
 * Starts payments through the publisher's SDK in the Android and iOS builds and builds the reports
 * for its tracking. `startOrder` stores the product and a new order number, `tracked` builds a
 * report from that number, and `completeOrder` uses the stored product up. One order is held at a
 * time, so `startOrder` has to run before anything that reads the number.
 */
#include "game/store/iap_mgr_tavrix.h"

#include "game/player/user_info.h"
#include "game/sdk/tavrix_delegates.h"
#include "game/store/store_requests.h"
#include "game/store/store_texts.h"
#include "services/language.h"

namespace morvask {
namespace {

constexpr const char* kCurrency = "USD";

}  // namespace

void TavrixIAPMgr::fetchGoods(Callback<ReturnCode> done) {
    exec(GetGoodsListInfoCommand<ChannelIds::PAY_PORT_TAVRIX>{}, {this, done});
}

// Start and success are reported together, because the payment is first heard of here when it is
// already made. No product is known, so "any" takes the place of its id, and the order number is
// the one from the latest `startOrder`.
void TavrixIAPMgr::handleThiredPayComplete(double costUSD, int gems) {
    const TrackedPayment payment{orderId_, "any", costUSD, kCurrency, gems, "tavrix & Third party"};
    SDK_Delegate<TavrixDelegate>()->traking_startPay(payment);
    SDK_Delegate<TavrixDelegate>()->traking_paySuccess(payment);
}

// Without a product, as on the publisher's own page, a later `completeOrder` finds nothing to mark
// or track.
void TavrixIAPMgr::startOrder(std::optional<Product> product) {
    productData_ = std::move(product);
    orderId_ = std::to_string(DataStorage::getIapOrderId());
}

void TavrixIAPMgr::completeOrder() {
    // Taking the product out at once makes a repeated success harmless: the second call finds
    // nothing and returns before it marks or tracks again.
    const auto bought = std::exchange(productData_, std::nullopt);
    if (!bought) return;
    markBought(bought->productId);
    SDK_Delegate<TavrixDelegate>()->traking_paySuccess(tracked(*bought));
}

TrackedPayment TavrixIAPMgr::tracked(const Product& product) const {
    // `value()` throws when the product has no price data, so the goods list must have been
    // decoded with prices.
    return {orderId_, product.productId, product.iapData.value().price, kCurrency, product.gems, "tavrix & Google"};
}

IAPMgr_android_tavrix::IAPMgr_android_tavrix() {
    AbstractSDKDelegate::get().addEventListener(AbstractSDKDelegate::EVT_TYPE_PAY_SUCCESS, this,
                                                &IAPMgr_android_tavrix::handlePayComplete);
}

void IAPMgr_android_tavrix::pay(const Product& product) {
    startOrder(product);
    auto* sdk = SDK_Delegate<SDK_Android_tavrix_Delegate>();
    sdk->doPayGG(product.productId, buyerAddress());
    sdk->traking_startPay(tracked(product));
}

void IAPMgr_android_tavrix::payOther() {
    startOrder(std::nullopt);
    SDK_Delegate<SDK_Android_tavrix_Delegate>()->doPay(UserInfo::get().id.number(), buyerAddress());
}

void IAPMgr_ios_tavrix::pay(const Product& product) {
    startOrder(product);
    SDK_Delegate<SDK_IOS_tavrix_Delegate>()->doAppstorePay(
        {.productId = product.productId,
         .uid = UserInfo::get().id.number(),
         .goodsId = product.productId,
         .goodsName = Language::get(texts::store::kDiamonds, product.gems),
         .price = product.iapData.value().price,
         .currency = kCurrency,
         .description = buyerAddress()});
}

}  // namespace morvask
