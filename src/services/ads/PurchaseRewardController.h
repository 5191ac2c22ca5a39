#pragma once
// Connects the scene's IAPManager to the store, analytics and the product list, and pays what a
// completed purchase announces: emeralds into the bank, or the ad-free flag into the save table.
#include "container/Inject.h"
#include "container/Tickables.h"
#include "engine/scene/Handle.h"
#include "outlets/analytics/PurchaseReward.h"

namespace economy {
class BankController;
}
namespace engine {
class IStore;
}
namespace save {
class SaveSystem;
}

namespace services {

class Analytics;
class IAPManager;
class IAP_Enum_Creator;

class PurchaseRewardController final : public olm::quillon::IDisposable {
  public:
    QUILLON_INJECT(PurchaseRewardController, economy::BankController& bankController,
                   save::SaveSystem& saveSystem, engine::IStore& store, Analytics& analytics,
                   IAP_Enum_Creator& productList);
    ~PurchaseRewardController() override;
    PurchaseRewardController(const PurchaseRewardController&) = delete;
    PurchaseRewardController& operator=(const PurchaseRewardController&) = delete;

    // Wires and listens to IAPManager::Instance() (nothing when the scene has none).
    void Initialize();
    // Wires and listens to `manager` instead of the previous one; null stops listening.
    void Attach(IAPManager* manager);

    void Dispose() override { Attach(nullptr); }

  private:
    void OnPurchaseSuccess(const PurchaseReward& reward);

    economy::BankController& _bankController;
    save::SaveSystem& _saveSystem;
    engine::IStore& _store;
    Analytics& _analytics;
    IAP_Enum_Creator& _productList;
    engine::Handle<IAPManager> _manager;
};

}  // namespace services
