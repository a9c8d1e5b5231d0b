/*
 * Sells through the device's cashier and has the game server check each receipt. `fetchGoods` gets
 * the packs from the server and then their prices from the store. `setCashier` sends kept receipts
 * again at login and connects `handleTransaction`, which stores and sends the receipt of a
 * purchase, or closes a failed or restored transaction and announces its end. The payment mask is
 * shared by `pay` and `reset`.
 */
#include "game/store/iap_mgr_ios.h"

#include <algorithm>

#include "base/event_types.h"
#include "game/activities/activity_manager.h"
#include "game/feedback.h"
#include "game/player/user_info.h"
#include "game/store/new_package_manager.h"
#include "game/store/store_requests.h"
#include "game/store/store_texts.h"
#include "platform/phone/cashier.h"
#include "services/language.h"

namespace morvask {
namespace {

/// A store that never answers must not lock the game. A later answer is still handled.
constexpr double kLongestPaymentWait = 60;

std::vector<std::string> listedProductIds() {
    std::vector<std::string> ids;
    for (const GoodsInfo& goods : GoodsManager::get().getGoodsList()) ids.push_back(goods.productId);
    for (const auto& [sid, pack] : NewPackageManager::get().getGoodsList()) ids.push_back(pack.productId);
    return ids;
}

}  // namespace

IAPMgr_ios::IAPMgr_ios() {
    for (const Event<>& ended : {EVENT_IAP_BUY_GOODS_COMPLETE, EVENT_IAP_BUY_NEW_RECHARGE_COMPLETE}) {
        CommonBroadcast::get().addEventListener(ended, this, &IAPMgr_ios::handlePayComplete);
    }
}

void IAPMgr_ios::fetchGoods(Callback<ReturnCode> done) {
    // A refusal is reported at once; success is reported only after the prices have come.
    const auto onListed = [this, done](ReturnCode state) {
        if (state != ReturnCode::SUCCESS) return done(state);
        getAllIapData(done);
    };
    exec(GetGoodsListInfoCommand<ChannelIds::PAY_PORT>{}, {this, onListed});
}

void IAPMgr_ios::getAllIapData(Callback<ReturnCode> done) {
    // With no diamond packs the store is not asked, and `done` is not called.
    if (GoodsManager::get().getGoodsList().empty()) return;
    const auto onPriced = [done](bool hasAnswered, const std::vector<CashierProduct>& products) {
        if (!hasAnswered) return;
        for (const CashierProduct& product : products) {
            const IapData data{product.price, product.currencySymbol, product.isValid};
            // Each price is offered to both managers, as the answer does not say which list a
            // product is from; `GoodsManager` ignores ids it does not hold.
            GoodsManager::get().setIapData(product.id, data);
            NewPackageManager::get().setIapData(product.id, data);
        }
        NewPackageManager::get().startUpdateCheck();
        done(ReturnCode::SUCCESS);
    };
    Cashier::get().getProductListState(listedProductIds(), {this, onPriced});
}

void IAPMgr_ios::pay(const Product& product) {
    mask_.show(kLongestPaymentWait);
    Cashier::get().paymentWithProduct(product.productId);
}

void IAPMgr_ios::setCashier() {
    for (const IapReceipt& receipt : DataStorage::getIapReceipts(UserInfo::get().id)) exec(PayGoodsCommand{receipt});
    // The handler is set before `init`, so that transactions the store delivers from then on find
    // it.
    Cashier::get().setPaymentWithProductCompleteCall({this, &IAPMgr_ios::handleTransaction});
    Cashier::get().init();
}

void IAPMgr_ios::reset() {
    IAPMgr::reset();
    // Without this the mask of an abandoned payment could cover the next player's game for up to
    // 60 seconds.
    mask_.hide();
}

void IAPMgr_ios::announceEnd(const std::string& productId) {
    CommonBroadcast& broadcast = CommonBroadcast::get();
    // Each list is checked on its own; a product in neither raises no event.
    if (GoodsManager::get().judgeIsSelf(productId)) broadcast.dispatchEvent(EVENT_IAP_BUY_GOODS_COMPLETE);
    if (NewPackageManager::get().judgeIsSelf(productId)) broadcast.dispatchEvent(EVENT_IAP_BUY_NEW_RECHARGE_COMPLETE);
}

void IAPMgr_ios::handleTransaction(const CashierTransaction& transaction) {
    switch (transaction.transactionState) {
        case TransactionState::Purchased: {
            const IapReceipt receipt{transaction.transactionReceipt, transaction.id};
            const PlayerId user = UserInfo::get().id;
            DataStorage::addReceipt(user, receipt);
            // Once its receipt is kept, each login sends it until the server has answered it; until then the store
            // delivers it again at every start.
            if (const auto kept = DataStorage::getIapReceipts(user); std::ranges::find(kept, receipt) != kept.end())
                Cashier::get().finishTransaction(transaction);
            // Sent whether or not the receipt could be kept; keeping it only decides if the
            // transaction may be finished.
            exec(PayGoodsCommand{receipt});
            break;
        }
        case TransactionState::Failed:
            // A cancelled payment shows no alert but is finished and announced below like any
            // other failure.
            if (transaction.errCode != CashierTransaction::kCancelled) {
                Feedback::get().alert(
                    {.text = Language::get(texts::store::kPurchaseFailedErrorCode, transaction.errCode)});
            }
            [[fallthrough]];
        case TransactionState::Restored:
            Cashier::get().finishTransaction(transaction);
            // The transaction's `id` serves as a product id here: `announceEnd` looks it up in the
            // goods lists.
            announceEnd(transaction.id);
            break;
        // Still in progress, so it is neither finished nor announced.
        case TransactionState::Purchasing: break;
    }
}

void IAPMgr_ios::onConfirmed() {
    // `pay` holds no product in this class, so the base version would find nothing to mark; only
    // the first recharge can be noted from the push.
    ActivityManager::get().firstRechargeInfo.setValue();
}

}  // namespace morvask
