#include "platform/phone/cashier.h"

#include <algorithm>

#include "base/crypto.h"
#include "base/log.h"
#include "base/scheduler.h"
#include "platform/deployment.h"
#include "platform/http_client.h"
#include "platform/phone/stand_in_store.h"

namespace morvask {
namespace {

using Outcome = StandInStore::Outcome;

constexpr std::size_t kTransactionIdBytes = 12;

std::vector<CashierProduct> lookUp(const std::vector<std::string>& productIds, const Json& catalogue) {
    std::vector<CashierProduct> products;
    for (const std::string& id : productIds) {
        const auto offer =
            std::ranges::find(catalogue.items(), id, [](const Json& entry) { return entry.get<std::string>("id"); });
        if (offer == catalogue.items().end()) {
            products.push_back({.id = id});
        } else {
            products.push_back({id, offer->get<double>("price"), offer->get<std::string>("currencySymbol"), true});
        }
    }
    return products;
}

}  // namespace

void Cashier::getProductListState(std::vector<std::string> productIds, ProductsCallback callback) {
    remember({"getProductListState", productIds});
    if (StandInStore::get().outcome() == Outcome::NoAnswer) return;

    const auto answer = [productIds, callback](const std::string& text) {
        std::vector<CashierProduct> products;
        const bool understood = guarded("CashierErr", [&] { products = lookUp(productIds, Json::parse(text)); });
        callback(understood, products);
    };
    HttpClient::get().send({.url = Deployment::settings().serverListHost + std::string{stand_in::kProductsPath},
                            .onText = {this, answer},
                            .onFailure = {this, [callback] { callback(false, {}); }}});
}

void Cashier::paymentWithProduct(const std::string& productId, int count) {
    remember({"paymentWithProduct", {productId}, count});
    const Outcome outcome = StandInStore::get().outcome();
    if (outcome == Outcome::Succeed) {
        const stand_in::Receipt receipt{crypto::randomHex(kTransactionIdBytes), productId};
        sendTransaction({productId, TransactionState::Purchased, receipt.text()});
    } else if (outcome != Outcome::NoAnswer) {
        sendTransaction({.id = productId, .errCode = outcome == Outcome::Cancel ? CashierTransaction::kCancelled : 0});
    }
}

void Cashier::setPaymentWithProductCompleteCall(Callback<const CashierTransaction&> callback) {
    onComplete_ = std::move(callback);
    nextFrame({this, &Cashier::deliver});
}

void Cashier::init() {
    remember({"init"});
    isObserving_ = true;
    nextFrame({this, &Cashier::deliver});
}

void Cashier::sendTransaction(CashierTransaction transaction) {
    waiting_.push_back(std::move(transaction));
    nextFrame({this, &Cashier::deliver});
}

void Cashier::deliver() {
    while (isObserving_ && onComplete_ && !waiting_.empty()) {
        const CashierTransaction transaction = std::move(waiting_.front());
        waiting_.pop_front();
        guarded([&] { onComplete_(transaction); });
    }
}

}  // namespace morvask
