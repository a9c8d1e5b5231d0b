#include "platform/phone/cashier.h"

#include <algorithm>

#include "base/crypto.h"
#include "base/log.h"
#include "base/scheduler.h"
#include "platform/deployment.h"
#include "platform/disk.h"
#include "platform/http_client.h"
#include "platform/phone/stand_in_store.h"

namespace morvask {
namespace {

using Outcome = StandInStore::Outcome;

constexpr std::size_t kTransactionIdBytes = 12;

/// An unfinished purchase's file holds its receipt, which names the product; the file is named after the purchase.
std::optional<CashierTransaction> readPurchase(const std::filesystem::path& file) {
    const auto text = readFile(file);
    const auto receipt = text ? stand_in::Receipt::parse(*text) : std::nullopt;
    if (!receipt || receipt->transactionId != file.filename().string()) return std::nullopt;
    return CashierTransaction{.id = receipt->productId,
                              .transactionState = TransactionState::Purchased,
                              .transactionReceipt = *text,
                              .transactionIdentifier = receipt->transactionId};
}

}  // namespace

std::vector<CashierProduct> Cashier::readProducts(const std::vector<std::string>& productIds, std::string_view text) {
    const Json catalogue = Json::parse(text);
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

Cashier::Cashier(std::filesystem::path folder) : folder_{std::move(folder)} {
    if (folder_.empty()) return;
    removeUnfinishedWrites(folder_);
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator{folder_, error}) {
        if (auto purchase = readPurchase(entry.path())) {
            unfinished_.emplace(purchase->transactionIdentifier, std::move(*purchase));
        } else {
            logWarning("the store cannot read {}", entry.path().filename().string());
        }
    }
}

void Cashier::getProductListState(std::vector<std::string> productIds, ProductsCallback callback) {
    remember({"getProductListState", productIds});
    if (StandInStore::get().outcome() == Outcome::NoAnswer) return;

    const auto answer = [productIds, callback](const std::string& text) {
        std::vector<CashierProduct> products;
        const bool understood = guarded("CashierErr", [&] { products = readProducts(productIds, text); });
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
        sendTransaction({productId, TransactionState::Purchased, receipt.text(), 0, receipt.transactionId});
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
    for (const auto& [identifier, purchase] : unfinished_) {
        if (!isWaiting(identifier)) waiting_.push_back(purchase);
    }
    nextFrame({this, &Cashier::deliver});
}

void Cashier::finishTransaction(const CashierTransaction& transaction) {
    const std::string& identifier = transaction.transactionIdentifier;
    remember({"finishTransaction", {transaction.id}});
    if (identifier.empty() || unfinished_.erase(identifier) == 0 || folder_.empty()) return;
    std::error_code ignored;
    std::filesystem::remove(folder_ / identifier, ignored);
}

void Cashier::sendTransaction(CashierTransaction transaction) {
    const std::string& identifier = transaction.transactionIdentifier;
    if (transaction.transactionState == TransactionState::Purchased && !identifier.empty()) {
        // Kept before it is reported: the payment has been taken.
        if (!folder_.empty() &&
            (!staysInside(identifier) || !writeFileAtomically(folder_ / identifier, transaction.transactionReceipt))) {
            logError("CashierErr", "the store cannot keep a purchase");
        }
        unfinished_.insert_or_assign(identifier, transaction);
    }
    waiting_.push_back(std::move(transaction));
    nextFrame({this, &Cashier::deliver});
}

bool Cashier::isWaiting(const std::string& transactionIdentifier) const {
    return std::ranges::any_of(waiting_, [&](const CashierTransaction& waiting) {
        return waiting.transactionIdentifier == transactionIdentifier;
    });
}

void Cashier::deliver() {
    while (isObserving_ && onComplete_ && !waiting_.empty()) {
        const CashierTransaction transaction = std::move(waiting_.front());
        waiting_.pop_front();
        guarded([&] { onComplete_(transaction); });
    }
}

}  // namespace morvask
