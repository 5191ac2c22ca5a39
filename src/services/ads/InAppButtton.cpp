/*
 * Ties one shop button to the scene's IAPManager. Setup stores the widgets and hooks the click;
 * Start then fills in the price at once or waits for the store's event. Clicks pass only the
 * product id on, and the manager decides whether a purchase can begin.
 */
#include "services/ads/InAppButtton.h"

#include <cstdio>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "services/ads/IAPManager.h"

namespace services {

void InAppButtton::Setup(ListProduct productId, engine::Text* priceText,
                         engine::Text* testPriceText, engine::Button* purchaseButton) {
    // Must run while the handle still names the previous button, or that one would keep buying. It
    // also ends a wait for the store, which only Start begins, so Setup belongs before Start.
    Unsubscribe();
    _productId = productId;
    _priceText = priceText;
    _testPriceText = testPriceText;
    _purchaseButton = purchaseButton;
    if (engine::Button* button = _purchaseButton.Get())
        button->OnClick.Add<&InAppButtton::OnPurchaseClicked>(this);
}

void InAppButtton::Start() {
    IAPManager* manager = IAPManager::Instance();
    if (manager == nullptr) return;
    // A store that is already up has raised its event, so waiting for it here could leave the
    // price unfilled.
    if (manager->IsIAPInitialized()) {
        OnStoreReady();
        return;
    }
    // Removing first keeps the subscription single.
    manager->OnIAPInitialized.Remove<&InAppButtton::OnStoreReady>(this);
    manager->OnIAPInitialized.Add<&InAppButtton::OnStoreReady>(this);
    _waitingForStore = true;
}

void InAppButtton::OnDestroy() {
    Unsubscribe();
}

void InAppButtton::OnStoreReady() {
    IAPManager* manager = IAPManager::Instance();
    if (manager == nullptr) return;
    const engine::StoreProduct* product =
        manager->GetProductFromSKU(std::string(ToString(_productId)));
    // For a product the store does not sell, the texts and the product info stay as they were.
    if (product == nullptr) return;
    thisProductInfo.productId = product->id;
    thisProductInfo.price = product->metadata.localizedPriceString;
    thisProductInfo.priceDecimal = product->metadata.localizedPrice;
    if (engine::Text* price = _priceText.Get()) {
        price->SetTerm({});  // the store's own text from now on, in every language
        price->SetText(thisProductInfo.price);
    }
    if (engine::Text* testPrice = _testPriceText.Get()) {
        char text[48];
        // A price of 1.99 with code USD gives "1.99 USD"; longer text is cut to fit the buffer.
        std::snprintf(text, sizeof text, "%.2f %s", thisProductInfo.priceDecimal,
                      product->metadata.isoCurrencyCode.c_str());
        testPrice->SetText(text);
    }
}

void InAppButtton::OnPurchaseClicked() {
    if (IAPManager* manager = IAPManager::Instance())
        manager->PurchaseProduct(std::string(ToString(_productId)));
}

void InAppButtton::Unsubscribe() {
    if (engine::Button* button = _purchaseButton.Get())
        button->OnClick.Remove<&InAppButtton::OnPurchaseClicked>(this);
    // The flag stays set after the event has come, so the subscription is still removed here.
    if (_waitingForStore) {
        if (IAPManager* manager = IAPManager::Instance())
            manager->OnIAPInitialized.Remove<&InAppButtton::OnStoreReady>(this);
        _waitingForStore = false;
    }
}

}  // namespace services
