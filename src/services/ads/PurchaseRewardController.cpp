/*
 * Pays out completed purchases and gives the scene's manager what it needs to sell. Initialize
 * attaches to the live manager; from then on each announced reward arrives in OnPurchaseSuccess,
 * where its subtype decides between the save flag and the bank. Attach is the one place that
 * subscribes and unsubscribes, and disposal and destruction go through it too.
 */
#include "services/ads/PurchaseRewardController.h"

#include <cmath>

#include "economy/bank/BankController.h"
#include "engine/log/Log.h"
#include "save/SaveSystem.h"
#include "services/ads/IAPManager.h"
#include "services/ads/ListProduct.h"

namespace services {

// Only keeps the references; nothing is subscribed until Initialize or Attach.
PurchaseRewardController::PurchaseRewardController(economy::BankController& bankController,
                                                   save::SaveSystem& saveSystem,
                                                   engine::IStore& store, Analytics& analytics,
                                                   IAP_Enum_Creator& productList)
    : _bankController(bankController),
      _saveSystem(saveSystem),
      _store(store),
      _analytics(analytics),
      _productList(productList) {}

PurchaseRewardController::~PurchaseRewardController() {
    Attach(nullptr);
}

void PurchaseRewardController::Initialize() {
    Attach(IAPManager::Instance());
}

void PurchaseRewardController::Attach(IAPManager* manager) {
    // The old subscription goes first, so attaching the same manager again does not pay a purchase
    // twice. The handle reads null if that manager has already been destroyed.
    if (IAPManager* previous = _manager.Get())
        previous->OnPurchaseSuccess.Remove<&PurchaseRewardController::OnPurchaseSuccess>(this);
    _manager = manager;
    if (manager == nullptr) return;
    // The order matters: SetStore can start the store at once when the delayed start has already
    // passed. By then the product ids must be set, and the reward listener must be in place, or a
    // purchase delivered during the start would be left pending.
    manager->OnPurchaseSuccess.Add<&PurchaseRewardController::OnPurchaseSuccess>(this);
    manager->SetProductList(&_productList);
    manager->SetAnalytics(&_analytics);
    manager->SetStore(&_store);
}

void PurchaseRewardController::OnPurchaseSuccess(const PurchaseReward& reward) {
    if (reward.rewardSubType == AdFreePayoutSubtype) {
        _saveSystem.SetValue(save::NameField::AdFree, true);
        return;
    }
    // The finite and positive checks keep NaN, infinity, zero and negative amounts out of the
    // bank; such rewards end in the error log below.
    if (reward.rewardSubType == EmeraldsPayoutSubtype && std::isfinite(reward.rewardQuantity) &&
        reward.rewardQuantity > 0.0) {
        _bankController.RecieveEmeralds(reward.rewardQuantity);
        return;
    }
    engine::Log::Error("PurchaseRewardController: " + reward.productId +
                       " pays nothing known: " + reward.rewardSubType);
}

}  // namespace services
