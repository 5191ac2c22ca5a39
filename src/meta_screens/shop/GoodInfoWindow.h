#pragma once
// The window a tapped shop tile opens: the good's name, amount, picture and price, and a buy
// button that is grey when the player cannot pay; it still takes the press, which the shop
// answers with the reason.
#include "engine/event/Event.h"
#include "engine/math/Color.h"
#include "engine/scene/Handle.h"
#include "ui/CanvasGroupWindow.h"

namespace economy {
class IGood;
class ShopConfig;
}  // namespace economy
namespace engine {
class Button;
class Image;
class Text;
}  // namespace engine

namespace meta_screens {

class GoodInfoWindow final : public battle::CanvasGroupWindow {
  public:
    struct Widgets {
        engine::Text* title = nullptr;
        engine::Text* count = nullptr;
        engine::Image* icon = nullptr;
        engine::Image* currencyIcon = nullptr;
        engine::Text* price = nullptr;
        engine::Button* buyButton = nullptr;
        engine::Button* closeButton = nullptr;
    };

    // The buy button's face when the price is out of reach (white labels stay at 5:1).
    static constexpr engine::Color UnaffordableColor{0.36f, 0.38f, 0.37f, 1.0f};

    void SetWidgets(const Widgets& widgets);

    // Whether the scene's CurrencyValidator says the price can be paid; false without one.
    static bool CanPay(const economy::IGood& good);
    void ShowGoods(const economy::IGood& good, const economy::ShopConfig& config);

    engine::Event<> OnBuyClicked;
    engine::Event<> OnCloseClicked;

    engine::Text* Title() const { return _title.Get(); }
    engine::Text* Count() const { return _count.Get(); }
    engine::Image* Icon() const { return _icon.Get(); }
    engine::Image* CurrencyIcon() const { return _currencyIcon.Get(); }
    engine::Text* Price() const { return _price.Get(); }
    engine::Button* BuyButton() const { return _buyButton.Get(); }
    engine::Button* CloseButton() const { return _closeButton.Get(); }

  protected:
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    void BuyClicked() { OnBuyClicked.Invoke(); }
    void CloseClicked() { OnCloseClicked.Invoke(); }

    engine::Handle<engine::Text> _title;
    engine::Handle<engine::Text> _count;
    engine::Handle<engine::Image> _icon;
    engine::Handle<engine::Image> _currencyIcon;
    engine::Handle<engine::Text> _price;
    engine::Handle<engine::Button> _buyButton;
    engine::Handle<engine::Button> _closeButton;
    engine::Color _buyColor{0, 0, 0, 0};  // the face as built, for a price that can be paid
};

}  // namespace meta_screens
