#pragma once
// One product button of the shop: shows the store's localised price once the store is ready and
// buys its product on click.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "services/ads/ListProduct.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

namespace services {

struct ProductInfo {
    std::string productId;
    std::string price;  // localised, ready to show
    double priceDecimal = 0.0;
};

class InAppButtton final : public engine::Component {
  public:
    InAppButtton() { SetReceivesFrameCallbacks(false); }

    // The widgets live under this component's object; the texts may be null.
    void Setup(ListProduct productId, engine::Text* priceText, engine::Text* testPriceText,
               engine::Button* purchaseButton);

    ListProduct ProductId() const { return _productId; }
    // Empty until the store has started and sells the product.
    const ProductInfo& ThisProductInfo() const { return thisProductInfo; }

  protected:
    void Start() override;
    void OnDestroy() override;

  private:
    void OnStoreReady();
    void OnPurchaseClicked();
    void Unsubscribe();

    ListProduct _productId = ListProduct::emeralds_1_99_80;
    // Handles: the widgets may go first when the object is destroyed.
    engine::Handle<engine::Text> _priceText;
    engine::Handle<engine::Text> _testPriceText;
    engine::Handle<engine::Button> _purchaseButton;
    ProductInfo thisProductInfo;
    bool _waitingForStore = false;
};

}  // namespace services
