#pragma once

#include <deque>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "base/callback.h"
#include "base/singleton.h"
#include "platform/phone/call_history.h"

namespace morvask {

struct CashierProduct {
    std::string id;
    double price = 0;
    std::string currencySymbol;
    /// False for an id that the store does not know.
    bool isValid = false;
};

enum class TransactionState { Purchased = 0, Failed = 1, Restored = 2, Purchasing = 3 };

struct CashierTransaction {
    /// The `errCode` of a purchase that the player cancelled.
    static constexpr int kCancelled = 2;

    std::string id;  ///< The product's.
    TransactionState transactionState = TransactionState::Failed;
    std::string transactionReceipt;
    int errCode = 0;
    /// The store's name for a purchase, which `finishTransaction` gives back; empty for the other states.
    std::string transactionIdentifier;
};

struct CashierCall {
    std::string method;
    std::vector<std::string> productIds;
    int count = 0;
};

/// Stands in for the App Store's purchase service. Prices come from the development server, and a purchase ends with
/// the outcome that StandInStore holds. Answers arrive in a later frame.
///
/// A purchase stays with the store until the game finishes it: it is kept on the device, and each start of observing
/// delivers every unfinished one again, also to a later run, so a crash between the payment and the moment the game
/// has taken the purchase over loses nothing.
class Cashier : public Owner, public Singleton<Cashier>, public CallHistory<CashierCall> {
public:
    /// Keeps the unfinished purchases in `folder`; without one, in memory only.
    explicit Cashier(std::filesystem::path folder = {});

    /// Receives whether the store answered, and then one product per id asked for.
    using ProductsCallback = Callback<bool, const std::vector<CashierProduct>&>;

    void getProductListState(std::vector<std::string> productIds, ProductsCallback callback);
    /// The store's answer to a list of prices: one product per id asked for. Throws for an answer it cannot read.
    static std::vector<CashierProduct> readProducts(const std::vector<std::string>& productIds, std::string_view text);
    void paymentWithProduct(const std::string& productId, int count = 1);

    /// Replaces the earlier callback.
    void setPaymentWithProductCompleteCall(Callback<const CashierTransaction&> callback);
    /// Starts observing, and delivers again each purchase that is not finished. Transactions wait for that and for a
    /// callback, so none is lost.
    void init();
    /// The game has taken the transaction over: the store forgets it.
    void finishTransaction(const CashierTransaction& transaction);
    /// The purchases that the game has not finished, delivered or not.
    std::size_t unfinishedCount() const { return unfinished_.size(); }

    /// Reports a transaction as the store does, asked or not. A purchase is kept until it is finished.
    void sendTransaction(CashierTransaction transaction);

private:
    void deliver();
    bool isWaiting(const std::string& transactionIdentifier) const;

    std::filesystem::path folder_;
    Callback<const CashierTransaction&> onComplete_;
    bool isObserving_ = false;
    std::deque<CashierTransaction> waiting_;
    /// By their identifiers.
    std::map<std::string, CashierTransaction> unfinished_;
};

}  // namespace morvask
