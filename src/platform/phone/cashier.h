#pragma once

#include <deque>
#include <optional>
#include <string>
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
};

struct CashierCall {
    std::string method;
    std::vector<std::string> productIds;
    int count = 0;
};

/// Stands in for the App Store's purchase service. Prices come from the development server, and a purchase ends with
/// the outcome that StandInStore holds. Answers arrive in a later frame.
class Cashier : public Owner, public Singleton<Cashier>, public CallHistory<CashierCall> {
public:
    /// Receives whether the store answered, and then one product per id asked for.
    using ProductsCallback = Callback<bool, const std::vector<CashierProduct>&>;

    void getProductListState(std::vector<std::string> productIds, ProductsCallback callback);
    void paymentWithProduct(const std::string& productId, int count = 1);

    /// Replaces the earlier callback.
    void setPaymentWithProductCompleteCall(Callback<const CashierTransaction&> callback);
    /// Starts observing. Transactions wait for that and for a callback, so none is lost.
    void init();

    /// Reports a transaction as the store does, asked or not.
    void sendTransaction(CashierTransaction transaction);

private:
    void deliver();

    Callback<const CashierTransaction&> onComplete_;
    bool isObserving_ = false;
    std::deque<CashierTransaction> waiting_;
};

}  // namespace morvask
