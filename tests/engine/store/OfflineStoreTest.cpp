/*
 * Drives the offline store through purchases and checks the exact order of what it reports. The
 * store calls back into a recording listener, which appends a line per event, and tests compare
 * the whole list, so an extra or missing callback fails. Initialize must succeed before purchases
 * work, and it also delivers purchases that are still pending. Many tests clear the events after
 * setup so that only later steps are compared.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/store/OfflineStore.h"

namespace engine {
namespace {

StoreProduct Product(std::string id, bool consumable) {
    StoreProduct product;
    product.id = std::move(id);
    product.payout = {"Currency", "emeralds", 80.0};
    product.consumable = consumable;
    return product;
}

// Writes down what the store tells it; leaves purchases pending while `keepPending` is set.
class Listener final : public IStoreListener {
  public:
    std::vector<std::string> Events;
    std::vector<std::string> Transactions;
    bool keepPending = false;

    void OnInitialized(const std::vector<StoreProduct>& products) override {
        Events.push_back("initialized " + std::to_string(products.size()));
    }
    void OnInitializeFailed(InitializationFailureReason reason) override {
        Events.push_back("init failed " + std::string(ToString(reason)));
    }
    // The return value decides the purchase's fate: Complete finishes it, while Pending makes the
    // store keep it and deliver it again at the next Initialize.
    PurchaseProcessingResult ProcessPurchase(const StoreProduct& product,
                                             const std::string& transactionId) override {
        Events.push_back("bought " + product.id);
        Transactions.push_back(transactionId);
        return keepPending ? PurchaseProcessingResult::Pending : PurchaseProcessingResult::Complete;
    }
    void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) override {
        Events.push_back("failed " + productId + " " + std::string(ToString(reason)));
    }
};

class OfflineStoreTest : public ::testing::Test {
  protected:
    // One product can be bought repeatedly and the other only once, which the duplicate and
    // restore tests rely on.
    OfflineStore _store{{Product("gems", true), Product("no_ads", false)}};
    Listener _listener;
};

TEST_F(OfflineStoreTest, StartsWithTheRegisteredProductsItSellsOrFailsClearly) {
    // The unregistered id is dropped without failing the start, so the event reports 1 product.
    _store.Initialize(_listener, {"gems", "unknown"});
    EXPECT_TRUE(_store.IsInitialized());
    // With nothing left to sell the start fails, and it also ends the earlier initialized state.
    _store.Initialize(_listener, {"unknown"});
    EXPECT_FALSE(_store.IsInitialized());
    _store.SetAvailable(false);
    _store.Initialize(_listener, {"gems"});
    EXPECT_EQ(_listener.Events,
              (std::vector<std::string>{"initialized 1", "init failed NoProductsAvailable",
                                        "init failed PurchasingUnavailable"}));
    // A purchase in this state is ignored without a failure event, so the count stays at 3.
    _store.InitiatePurchase("gems");
    EXPECT_EQ(_listener.Events.size(), 3u) << "no purchase before the store has started";
}

TEST_F(OfflineStoreTest, EachPurchaseHasOneClearOutcome) {
    _store.Initialize(_listener, {"gems", "no_ads"});
    _listener.Events.clear();
    _store.InitiatePurchase("gems");
    // The outcome applies to one purchase only: after the Cancelled and Failed attempts, the next
    // gems purchase succeeds without a reset.
    _store.SetNextOutcome(PurchaseOutcome::Cancelled);
    _store.InitiatePurchase("gems");
    _store.SetNextOutcome(PurchaseOutcome::Failed);
    _store.InitiatePurchase("gems");
    _store.InitiatePurchase("gems");
    _store.InitiatePurchase("elsewhere");
    _store.InitiatePurchase("no_ads");
    // A non-consumable already owned is refused as a duplicate, whereas gems could be bought
    // twice.
    _store.InitiatePurchase("no_ads");
    EXPECT_EQ(_listener.Events, (std::vector<std::string>{
                                    "bought gems",
                                    "failed gems UserCancelled",
                                    "failed gems PaymentDeclined",
                                    "bought gems",
                                    "failed elsewhere ProductUnavailable",
                                    "bought no_ads",
                                    "failed no_ads DuplicateTransaction",
                                }));
    // Entries 0 and 1 are the two successful gems purchases; the failed ones between them add no
    // transaction, and each purchase needs its own id.
    EXPECT_NE(_listener.Transactions[0], _listener.Transactions[1]);
}

TEST_F(OfflineStoreTest, APendingPurchaseIsDeliveredAgainUntilConfirmedAndBlocksABuyAgain) {
    _store.Initialize(_listener, {"gems", "no_ads"});
    _listener.keepPending = true;
    _store.InitiatePurchase("gems");
    // The first purchase is unconfirmed, so the same product cannot be bought again yet.
    _store.InitiatePurchase("gems");
    EXPECT_EQ(_listener.Events.back(), "failed gems ExistingPurchasePending");
    _listener.Events.clear();
    // The listener still answers Pending, so this second delivery leaves the purchase waiting
    // until it is confirmed by its transaction id.
    _store.Initialize(_listener, {"gems", "no_ads"});
    EXPECT_EQ(_listener.Events, (std::vector<std::string>{"initialized 2", "bought gems"}));
    _store.ConfirmPendingPurchase(_listener.Transactions.back());
    EXPECT_EQ(_store.PendingCount(), 0u);
    _listener.Events.clear();
    _store.Initialize(_listener, {"gems", "no_ads"});
    // Once confirmed, the purchase is not delivered again.
    EXPECT_EQ(_listener.Events, (std::vector<std::string>{"initialized 2"}));
}

TEST_F(OfflineStoreTest, RestoringDeliversOwnedNonConsumablesOnly) {
    _store.Initialize(_listener, {"gems", "no_ads"});
    _store.InitiatePurchase("gems");
    _store.InitiatePurchase("no_ads");
    _listener.Events.clear();
    // Restored products arrive through ProcessPurchase like new ones, hence the "bought" event.
    // The completed gems purchase is consumable and does not return.
    _store.RestoreTransactions();
    EXPECT_EQ(_listener.Events, (std::vector<std::string>{"bought no_ads"}));
    EXPECT_TRUE(_store.Owns("no_ads"));
}

}  // namespace
}  // namespace engine
