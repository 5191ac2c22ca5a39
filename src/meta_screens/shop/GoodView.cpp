/*
 * Fills one shop tile from a good and connects its button. SetWidgets has to come first, since
 * InitializeGoodView reaches the tile only through the stored handles and skips empty ones.
 * InitializeGoodView can be repeated to refresh the tile. It stores a pointer to the good, not a
 * copy, so the good must outlive its use by the tile.
 */
#include "meta_screens/shop/GoodView.h"

#include <string>
#include <utility>

#include "economy/shop/IGood.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"

namespace meta_screens {
namespace {

// A localised label: the renderer fills it from the term.
void SetTerm(engine::Text* text, const std::string& term) {
    if (!text) return;
    text->SetText({});
    text->SetTerm(term);
}

void SetText(engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

}  // namespace

void GoodView::SetWidgets(const Widgets& widgets) {
    // Must happen before the handle is overwritten, or the replaced button would still report
    // clicks to this tile.
    if (engine::Button* old = _button.Get()) old->OnClick.Remove<&GoodView::Clicked>(this);
    _button = widgets.button;
    _image = widgets.image;
    _name = widgets.name;
    _description = widgets.description;
    _amount = widgets.amount;
    _price = widgets.price;
    _currencyImage = widgets.currencyImage;
    _blocked = widgets.blocked;
    for (std::size_t i = 0; i < _discounts.size(); ++i) _discounts[i] = widgets.discounts[i];
    if (engine::Button* button = _button.Get()) button->OnClick.Add<&GoodView::Clicked>(this);
}

void GoodView::InitializeGoodView(economy::IGood& good, const std::string& sprite) {
    _good = &good;
    // A tile filled again may still show the previous good's badge, so all are hidden before the
    // matching one is switched on below.
    for (auto& badge : _discounts)
        if (engine::GameObject* object = badge.Get()) object->SetActive(false);
    if (engine::Image* image = _image.Get()) image->SetSpriteName(good.Image());
    SetTerm(_name.Get(), good.Name());
    SetTerm(_description.Get(), good.Description());
    if (engine::Image* currency = _currencyImage.Get()) currency->SetSpriteName(sprite);
    SetText(_amount.Get(), std::to_string(good.GetAmount()));
    SetText(_price.Get(), std::to_string(good.Price()));
    // Read once so that the button and the blocked overlay always show opposite states.
    const bool available = good.IsAvalible();
    if (engine::Button* button = _button.Get()) button->SetInteractable(available);
    if (engine::GameObject* blocked = _blocked.Get()) blocked->SetActive(!available);
    if (engine::GameObject* badge = DiscountBadge(good.Discount())) badge->SetActive(true);
}

// Badges pair with BadgeDiscounts by index, so the widgets must list them in the same order. Only
// an exact match counts; any other discount returns null and shows no badge.
engine::GameObject* GoodView::DiscountBadge(int discount) const {
    for (std::size_t i = 0; i < BadgeDiscounts.size(); ++i)
        if (BadgeDiscounts[i] == discount) return _discounts[i].Get();
    return nullptr;
}

void GoodView::OnDestroy() {
    // The handler holds this object's pointer, so it is removed in case the button outlives the
    // view.
    if (engine::Button* button = _button.Get()) button->OnClick.Remove<&GoodView::Clicked>(this);
}

}  // namespace meta_screens
