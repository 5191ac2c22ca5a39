/*
 * Plays the store's purchase cycle in memory, calling the listener directly from within each
 * request. A successful purchase is recorded as pending, then delivered; it leaves the list when
 * the listener answers Complete or confirms it later. Pending and owned purchases outlast a new
 * Initialize, while the registered products are rebuilt. Because the listener may call back into
 * the store, loops around it work on copies.
 */
#include "engine/store/OfflineStore.h"

#include <algorithm>

namespace engine {

void OfflineStore::Initialize(IStoreListener& listener,
                              const std::vector<std::string>& productIds) {
    // Cleared first, so a failed start leaves the store uninitialised and later purchase requests
    // are ignored.
    _listener = nullptr;
    _registered.clear();
    if (!_available) {
        listener.OnInitializeFailed(InitializationFailureReason::PurchasingUnavailable);
        return;
    }
    for (const std::string& id : productIds)
        if (const StoreProduct* product = Find(id)) _registered.push_back(*product);
    if (_registered.empty()) {
        listener.OnInitializeFailed(InitializationFailureReason::NoProductsAvailable);
        return;
    }
    // Set before the callback, so the listener can already buy from inside OnInitialized.
    _listener = &listener;
    listener.OnInitialized(_registered);
    // Purchases paid for but never confirmed are owed to the player.
    const std::vector<Transaction> owed = _pending;
    // Deliver may erase from the pending list, hence the copy. The product is looked up in the
    // whole catalogue, so a purchase is delivered even if its id was not registered this time.
    for (const Transaction& transaction : owed) {
        const StoreProduct* product = Find(transaction.productId);
        // The listener is tested each round, since a callback may start the store again and fail,
        // which clears it.
        if (product && _listener) Deliver(*product, transaction.id);
    }
}

void OfflineStore::InitiatePurchase(const std::string& productId) {
    if (_listener == nullptr) return;
    // The outcome is used up before the checks: after setting Cancelled, buying an unregistered id
    // reports ProductUnavailable and the next valid purchase succeeds.
    const PurchaseOutcome outcome = _nextOutcome;
    _nextOutcome = PurchaseOutcome::Success;
    const auto registered = std::find_if(_registered.begin(), _registered.end(),
                                         [&](const StoreProduct& p) { return p.id == productId; });
    if (registered == _registered.end()) {
        _listener->OnPurchaseFailed(productId, PurchaseFailureReason::ProductUnavailable);
        return;
    }
    // Tested before ownership, so an unconfirmed non-consumable reports ExistingPurchasePending,
    // and DuplicateTransaction only once confirmed.
    const bool pending = std::any_of(_pending.begin(), _pending.end(), [&](const Transaction& t) {
        return t.productId == productId;
    });
    if (pending) {
        _listener->OnPurchaseFailed(productId, PurchaseFailureReason::ExistingPurchasePending);
        return;
    }
    if (!registered->consumable && Owns(productId)) {
        _listener->OnPurchaseFailed(productId, PurchaseFailureReason::DuplicateTransaction);
        return;
    }
    if (outcome != PurchaseOutcome::Success) {
        _listener->OnPurchaseFailed(productId, outcome == PurchaseOutcome::Cancelled
                                                   ? PurchaseFailureReason::UserCancelled
                                                   : PurchaseFailureReason::PaymentDeclined);
        return;
    }
    // The counter is not reset by Initialize, so ids run offline-1, offline-2 and on without
    // repeating across restarts of the store.
    const std::string transactionId = "offline-" + std::to_string(++_transactions);
    if (!registered->consumable) _owned.push_back(productId);
    // Recorded before delivery, so that a Complete answer finds the entry to erase.
    _pending.push_back({transactionId, productId});
    // A copy: the listener may initialise the store again while it handles the purchase.
    const StoreProduct product = *registered;
    Deliver(product, transactionId);
}

void OfflineStore::ConfirmPendingPurchase(const std::string& transactionId) {
    // An unknown or already confirmed id erases nothing.
    std::erase_if(_pending, [&](const Transaction& t) { return t.id == transactionId; });
}

void OfflineStore::RestoreTransactions() {
    if (_listener == nullptr) return;
    const std::vector<std::string> owned = _owned;
    // The listener's answer is ignored and no pending entry is made, so a restored id needs no
    // confirmation.
    for (const std::string& id : owned)
        if (const StoreProduct* product = Find(id); product && _listener)
            _listener->ProcessPurchase(*product, "restored-" + id);
}

bool OfflineStore::Owns(const std::string& productId) const {
    return std::find(_owned.begin(), _owned.end(), productId) != _owned.end();
}

const StoreProduct* OfflineStore::Find(const std::string& productId) const {
    // The pointer leads into the catalogue, which no method here changes, so it stays valid across
    // listener calls.
    const auto it = std::find_if(_catalogue.begin(), _catalogue.end(),
                                 [&](const StoreProduct& p) { return p.id == productId; });
    return it == _catalogue.end() ? nullptr : &*it;
}

void OfflineStore::Deliver(const StoreProduct& product, const std::string& transactionId) {
    // Callers make sure the listener is set. Any answer but Complete leaves the entry pending.
    if (_listener->ProcessPurchase(product, transactionId) == PurchaseProcessingResult::Complete)
        ConfirmPendingPurchase(transactionId);
}

}  // namespace engine
