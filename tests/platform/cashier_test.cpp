/*
 * Drives the Cashier singleton from product query to finished purchase, with a WebHost answering
 * for prices and StandInStore deciding how payments end. A payment's transaction reaches the test
 * through the callback once init() has run and a step() has passed. startServices() begins a new
 * run, after which the callback is set and init() called again; a purchase keeps coming back until
 * finishTransaction() is called for it.
 */
#include "platform/phone/cashier.h"

#include "platform/phone/stand_in_store.h"
#include "support/services_test.h"
#include "support/web_host.h"

namespace morvask::test {
namespace {

using CashierTest = ServicesTest;

TEST_F(CashierTest, PricesComeFromTheServerListHost) {
    WebHost host;
    settings.serverListHost = host.url();
    restartAs(TargetPlatform::Ios);
    std::optional<std::vector<CashierProduct>> answer;
    // A failed query resets answer to nullopt, so a list left by an earlier query cannot pass for
    // a new result.
    const auto ask = [&] {
        Cashier::get().getProductListState({"gems", "unknown"}, {this, [&](bool answered, const auto& products) {
                                                                     answer = answered ? std::optional{products}
                                                                                       : std::nullopt;
                                                                 }});
        settle();
    };

    // The page lists gems alone, yet both requested ids come back in the order asked, the unlisted
    // one with isValid false.
    host.pages["/store/products"] = R"([{"id": "gems", "price": 0.99, "currencySymbol": "$"}])";
    ask();
    ASSERT_EQ(answer.value().size(), 2U);
    EXPECT_TRUE(answer->front().isValid);
    EXPECT_EQ(answer->front().price, 0.99);
    EXPECT_FALSE(answer->back().isValid);

    host.pages.clear();
    ask();
    EXPECT_FALSE(answer);
}

TEST_F(CashierTest, TransactionsWaitForTheObserver) {
    std::vector<CashierTransaction> seen;
    Cashier::get().paymentWithProduct("gems");
    Cashier::get().paymentWithProduct("gems");
    // The outcome holds for payments made after it is set, so the first two succeed and the third
    // is cancelled.
    StandInStore::get().setOutcome(StandInStore::Outcome::Cancel);
    Cashier::get().paymentWithProduct("gems");
    Cashier::get().setPaymentWithProductCompleteCall(
        {this, [&](const auto& transaction) { seen.push_back(transaction); }});
    // Setting the callback starts no delivery; the three transactions stay queued until init().
    step();
    EXPECT_TRUE(seen.empty());

    Cashier::get().init();
    step();
    ASSERT_EQ(seen.size(), 3U);
    EXPECT_EQ(stand_in::Receipt::parse(seen[0].transactionReceipt).value().productId, "gems");
    // Two purchases of one product must stay distinguishable by their receipts.
    EXPECT_NE(seen[0].transactionReceipt, seen[1].transactionReceipt);
    EXPECT_EQ(seen[2].transactionState, TransactionState::Failed);
    EXPECT_EQ(seen[2].errCode, CashierTransaction::kCancelled);
}

TEST_F(CashierTest, APurchaseIsDeliveredAgainAtEveryStartUntilItIsFinished) {
    std::vector<CashierTransaction> seen;
    const auto observe = [&] {
        Cashier::get().setPaymentWithProductCompleteCall(
            {this, [&](const auto& transaction) { seen.push_back(transaction); }});
        Cashier::get().init();
        step();
    };
    Cashier::get().paymentWithProduct("gems");
    StandInStore::get().setOutcome(StandInStore::Outcome::Fail);
    Cashier::get().paymentWithProduct("gems");
    // The run ends before anyone observes.
    startServices();
    observe();
    ASSERT_EQ(seen.size(), 1U) << "a failure is not kept";
    // This must be a copy, because later deliveries grow the vector and would invalidate a
    // reference into it.
    const CashierTransaction bought = seen.front();
    EXPECT_EQ(bought.transactionState, TransactionState::Purchased);
    EXPECT_EQ(stand_in::Receipt::parse(bought.transactionReceipt).value().transactionId, bought.transactionIdentifier);

    startServices();
    observe();
    ASSERT_EQ(seen.size(), 2U);
    EXPECT_EQ(seen.back().transactionReceipt, bought.transactionReceipt);
    EXPECT_EQ(Cashier::get().unfinishedCount(), 1U);
    // Each start of observing delivers it again, within a run too.
    observe();
    EXPECT_EQ(seen.size(), 3U);

    // The copy from the first delivery still identifies the purchase, although the services have
    // restarted since.
    Cashier::get().finishTransaction(bought);
    EXPECT_EQ(Cashier::get().unfinishedCount(), 0U);
    startServices();
    observe();
    EXPECT_EQ(seen.size(), 3U);
}

}  // namespace
}  // namespace morvask::test
