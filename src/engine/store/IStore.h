#pragma once
// The device's in-app store and the listener it answers on the main thread.
#include <string>
#include <vector>

#include "engine/store/StoreTypes.h"

namespace engine {

class IStoreListener {
  public:
    virtual ~IStoreListener() = default;

    // `products`: the registered ids the store sells, with prices.
    virtual void OnInitialized(const std::vector<StoreProduct>& products) = 0;
    virtual void OnInitializeFailed(InitializationFailureReason reason) = 0;
    virtual PurchaseProcessingResult ProcessPurchase(const StoreProduct& product,
                                                     const std::string& transactionId) = 0;
    virtual void OnPurchaseFailed(const std::string& productId, PurchaseFailureReason reason) = 0;
};

class IStore {
  public:
    virtual ~IStore() = default;

    // The listener must stay alive until the store is destroyed or initialised again.
    virtual void Initialize(IStoreListener& listener,
                            const std::vector<std::string>& productIds) = 0;
    virtual bool IsInitialized() const = 0;
    virtual void InitiatePurchase(const std::string& productId) = 0;
    // Ends a purchase the listener left pending.
    virtual void ConfirmPendingPurchase(const std::string& transactionId) = 0;
    // Delivers every owned non-consumable again.
    virtual void RestoreTransactions() = 0;
};

}  // namespace engine
