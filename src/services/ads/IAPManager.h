#pragma once
// Scene singleton for in-app purchases: starts the store a second after the scene starts, buys a
// product for a product button, and turns a completed purchase into a PurchaseReward
// announcement and a sale report. A purchase that nobody takes is left pending in the store, so
// it is delivered again rather than lost.
#include <string>
#include <vector>

#include "engine/event/Event.h"
#include "engine/scene/Component.h"
#include "engine/store/IStore.h"
#include "engine/tween/TweenHandle.h"
#include "outlets/analytics/PurchaseReward.h"

namespace services {

class Analytics;
class IAP_Enum_Creator;

class IAPManager final : public engine::Component, public engine::IStoreListener {
  public:
    // Real seconds from the object's start to the store's start.
    static constexpr float StoreStartDelaySeconds = 1.0f;

    IAPManager() { SetReceivesFrameCallbacks(false); }
    ~IAPManager() override;

    // The first manager that woke up and still lives; null when there is none.
    static IAPManager* Instance();

    engine::Event<> OnIAPInitialized;
    engine::Event<const PurchaseReward&> OnPurchaseSuccess;
    // Product id, then the failure reason's name.
    engine::Event<const std::string&, const std::string&> OnPurchaseFail;

    // Wiring at start-up; all outlive the manager's use of them. A store that arrives after the
    // delayed start is started at once.
    void SetStore(engine::IStore* store);
    void SetProductList(const IAP_Enum_Creator* productList);
    void SetAnalytics(Analytics* analytics) { _analytics = analytics; }

    // Registers the product list with the store; what the delayed start calls. Without a store
    // yet, waits for SetStore.
    void InitializeStore();
    // Nothing before the store is initialised.
    void PurchaseProduct(const std::string& productId);
    // Null when the store does not sell it (or has not started).
    const engine::StoreProduct* GetProductFromSKU(const std::string& id) const;
    void RestoreAllManagedProducts();

    bool IsIAPInitialized() const { return _isIAPInitialized; }
    const std::vector<engine::StoreProduct>& AllProducts() const { return _allProducts; }

    void OnInitialized(const std::vector<engine::StoreProduct>& products) override;
    void OnInitializeFailed(engine::InitializationFailureReason reason) override;
    engine::PurchaseProcessingResult ProcessPurchase(const engine::StoreProduct& product,
                                                     const std::string& transactionId) override;
    void OnPurchaseFailed(const std::string& productId,
                          engine::PurchaseFailureReason reason) override;

  protected:
    void Awake() override;
    void Start() override;
    void OnDestroy() override;

  private:
    engine::IStore* _store = nullptr;
    Analytics* _analytics = nullptr;
    std::vector<std::string> _productIds;
    std::vector<engine::StoreProduct> _allProducts;
    engine::TweenerHandle _startCall;
    bool _startRequested = false;
    bool _isIAPInitialized = false;
};

}  // namespace services
