/*
 * Runs the purchase flow between the scene and a store that answers through listener callbacks.
 * The start needs both the delayed call and a store, in either order: InitializeStore notes the
 * request, and SetStore picks it up if the store comes later. Purchases and restores are ignored
 * until OnInitialized has set the flag. The product list has to be in place before the start,
 * since the ids are handed over at that moment.
 */
#include "services/ads/IAPManager.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenService.h"
#include "outlets/analytics/Analytics.h"
#include "services/ads/IAP_Enum_Creator.h"

namespace services {
namespace {

engine::Handle<IAPManager>& LiveInstance() {
    static engine::Handle<IAPManager> instance;
    return instance;
}

}  // namespace

IAPManager::~IAPManager() {
    // The delayed call captures `this`, so it must not outlive the manager.
    _startCall.Kill();
}

IAPManager* IAPManager::Instance() {
    return LiveInstance().Get();
}

void IAPManager::SetProductList(const IAP_Enum_Creator* productList) {
    _productIds = productList ? productList->ListAllProduct : std::vector<std::string>{};
}

void IAPManager::Awake() {
    // A second manager does not replace a living first one; once that is gone, the next to wake
    // takes the place.
    if (!LiveInstance().Get()) LiveInstance() = this;
}

void IAPManager::Start() {
    // Without an engine there is no tween service to delay the call, so the store starts at once.
    if (!GetScene().HasEngine()) {
        InitializeStore();
        return;
    }
    _startCall = GetScene().GetEngine().GetTweens().DelayedCall(
        StoreStartDelaySeconds,
        [this] {
            _startCall.Reset();
            InitializeStore();
        },
        true);
}

void IAPManager::OnDestroy() {
    _startCall.Kill();
}

void IAPManager::SetStore(engine::IStore* store) {
    _store = store;
    // Before the delayed call has run, the store is only remembered and the delay still applies.
    if (_startRequested && _store != nullptr && !_isIAPInitialized) InitializeStore();
}

void IAPManager::InitializeStore() {
    // Set ahead of the null check, so that a start without a store leaves the mark SetStore looks
    // for.
    _startRequested = true;
    if (_store == nullptr || _isIAPInitialized) return;
    _store->Initialize(*this, _productIds);
}

void IAPManager::PurchaseProduct(const std::string& productId) {
    if (!_isIAPInitialized || _store == nullptr) return;
    _store->InitiatePurchase(productId);
}

const engine::StoreProduct* IAPManager::GetProductFromSKU(const std::string& id) const {
    const auto it = std::find_if(_allProducts.begin(), _allProducts.end(),
                                 [&](const engine::StoreProduct& p) { return p.id == id; });
    // Points into _allProducts, so it holds only until OnInitialized next replaces the list.
    return it == _allProducts.end() ? nullptr : &*it;
}

void IAPManager::RestoreAllManagedProducts() {
    if (_isIAPInitialized && _store != nullptr) _store->RestoreTransactions();
}

void IAPManager::OnInitialized(const std::vector<engine::StoreProduct>& products) {
    // List and flag are set before the event, because listeners look up their product from inside
    // it.
    _allProducts = products;
    _isIAPInitialized = true;
    OnIAPInitialized.Invoke();
}

void IAPManager::OnInitializeFailed(engine::InitializationFailureReason reason) {
    // The flag stays false, so PurchaseProduct keeps doing nothing.
    engine::Log::Error("IAPManager: the store did not start: " + std::string(ToString(reason)));
}

engine::PurchaseProcessingResult IAPManager::ProcessPurchase(const engine::StoreProduct& product,
                                                             const std::string& transactionId) {
    // Nobody to pay it to yet: the store keeps it and delivers it again.
    if (OnPurchaseSuccess.Empty()) return engine::PurchaseProcessingResult::Pending;
    PurchaseReward reward;
    reward.productId = product.id;
    reward.rewardType = product.payout.type;
    reward.rewardSubType = product.payout.subtype;
    reward.rewardQuantity = product.payout.quantity;
    // The reward is announced before Complete is returned, so the store hears of completion only
    // after the listeners have run.
    OnPurchaseSuccess.Invoke(reward);
    if (product.hasMetadata && _analytics != nullptr)
        _analytics->SendEvent_BuyProduct(reward, product.metadata.isoCurrencyCode,
                                         product.metadata.localizedPrice, transactionId);
    return engine::PurchaseProcessingResult::Complete;
}

void IAPManager::OnPurchaseFailed(const std::string& productId,
                                  engine::PurchaseFailureReason reason) {
    OnPurchaseFail.Invoke(productId, std::string(ToString(reason)));
}

}  // namespace services
