/*
 * Fills the information window with one good and passes its two button presses on as events.
 * SetWidgets comes first, as it stores the handles and the buy button's normal colour; ShowGoods
 * then writes the good's data and picks that colour or the grey one through CanPay. Widgets are
 * reached through handles that are checked at each use, so a missing one is skipped and the rest
 * still work.
 */
#include "meta_screens/shop/GoodInfoWindow.h"

#include <string>

#include "economy/bank/CurrencyValidator.h"
#include "economy/shop/IGood.h"
#include "economy/shop/ShopConfig.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace meta_screens {

bool GoodInfoWindow::CanPay(const economy::IGood& good) {
    const economy::CurrencyValidator* validator = economy::CurrencyValidator::Instance();
    if (!validator) return false;
    // Any currency other than emeralds is checked as gold; ShowGoods picks the currency icon by
    // the same rule.
    return good.CurrencyType() == economy::CurrencyType::Emeralds
               ? validator->IsEnoughEmeralds(good.Price())
               : validator->IsEnoughGold(good.Price());
}

void GoodInfoWindow::SetWidgets(const Widgets& widgets) {
    _title = widgets.title;
    _count = widgets.count;
    _icon = widgets.icon;
    _currencyIcon = widgets.currencyIcon;
    _price = widgets.price;
    _buyButton = widgets.buyButton;
    // Reads the normal colour before ShowGoods can tint the face. Calling this again while the
    // button is grey would keep grey as the normal colour.
    if (widgets.buyButton)
        if (auto* face = widgets.buyButton->GetGameObject().GetComponent<engine::Image>())
            _buyColor = face->GetColor();
    _closeButton = widgets.closeButton;
}

void GoodInfoWindow::ShowGoods(const economy::IGood& good, const economy::ShopConfig& config) {
    if (engine::Text* title = _title.Get()) {
        title->SetText({});
        title->SetTerm(good.Name());
    }
    if (engine::Text* count = _count.Get()) count->SetText(std::to_string(good.GetAmount()));
    if (engine::Image* icon = _icon.Get()) icon->SetSpriteName(good.Image());
    if (engine::Image* currency = _currencyIcon.Get())
        currency->SetSpriteName(good.CurrencyType() == economy::CurrencyType::Emeralds
                                    ? config.EmeraldIcon()
                                    : config.GoldIcon());
    if (engine::Text* price = _price.Get()) price->SetText(std::to_string(good.Price()));
    if (engine::Button* buy = _buyButton.Get()) {
        buy->SetInteractable(true);
        // An alpha of 0 means that no colour was recorded in SetWidgets; the face is then left as
        // it is.
        if (auto* face = buy->GetGameObject().GetComponent<engine::Image>();
            face && _buyColor.a > 0)
            face->SetColor(CanPay(good) ? _buyColor : UnaffordableColor);
    }
}

void GoodInfoWindow::Subscribe() {
    // Removing first keeps a repeated Subscribe from adding a handler twice, which would raise the
    // event twice for one press.
    Unsubscribe();
    if (engine::Button* buy = _buyButton.Get()) buy->OnClick.Add<&GoodInfoWindow::BuyClicked>(this);
    if (engine::Button* close = _closeButton.Get())
        close->OnClick.Add<&GoodInfoWindow::CloseClicked>(this);
}

void GoodInfoWindow::Unsubscribe() {
    if (engine::Button* buy = _buyButton.Get())
        buy->OnClick.Remove<&GoodInfoWindow::BuyClicked>(this);
    if (engine::Button* close = _closeButton.Get())
        close->OnClick.Remove<&GoodInfoWindow::CloseClicked>(this);
}

}  // namespace meta_screens
