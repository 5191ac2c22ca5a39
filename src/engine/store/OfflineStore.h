#pragma once
// The in-app store of this desktop build: no network, deterministic. It sells a fixed catalogue
// and settles each purchase with the outcome set for it (success by default), synchronously.
// Unconfirmed purchases are kept and delivered again at the next Initialize.
#include <string>
#include <vector>

#include "engine/store/IStore.h"

namespace engine {

enum class PurchaseOutcome { Success, Cancelled, Failed };

class OfflineStore : public IStore {
  public:
    explicit OfflineStore(std::vector<StoreProduct> catalogue) : _catalogue(std::move(catalogue)) {}

    void Initialize(IStoreListener& listener, const std::vector<std::string>& productIds) override;
    bool IsInitialized() const override { return _listener != nullptr; }
    void InitiatePurchase(const std::string& productId) override;
    void ConfirmPendingPurchase(const std::string& transactionId) override;
    void RestoreTransactions() override;

    // How the next purchase ends (then back to Success).
    void SetNextOutcome(PurchaseOutcome outcome) { _nextOutcome = outcome; }
    // While false, Initialize fails with PurchasingUnavailable.
    void SetAvailable(bool available) { _available = available; }
    std::size_t PendingCount() const { return _pending.size(); }
    bool Owns(const std::string& productId) const;

  private:
    struct Transaction {
        std::string id;
        std::string productId;
    };

    const StoreProduct* Find(const std::string& productId) const;
    void Deliver(const StoreProduct& product, const std::string& transactionId);

    std::vector<StoreProduct> _catalogue;
    std::vector<StoreProduct> _registered;
    std::vector<Transaction> _pending;
    std::vector<std::string> _owned;
    IStoreListener* _listener = nullptr;
    PurchaseOutcome _nextOutcome = PurchaseOutcome::Success;
    int _transactions = 0;
    bool _available = true;
};

}  // namespace engine
