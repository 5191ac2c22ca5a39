/*
 * Runs the rename dialog's inputs: it limits the typed length, shows the price and tints the apply
 * button by whether a rename would succeed. Typing and price changes both end in RefreshApply,
 * which combines the stored affordability with a fresh check of the text. SetWidgets has to come
 * first, since it captures the button colour that RefreshApply later restores. The rename itself
 * is not done here; the dialog only exposes its button and state to its owner.
 */
#include "services/profile/EditNameWindow.h"

#include <string>

#include "economy/bank/CurrencyValidator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "services/profile/PlayerInformationController.h"
#include "services/profile/PlayerNameRules.h"

namespace services {

void EditNameWindow::SetWidgets(const Widgets& widgets) {
    _closeButton = widgets.closeButton;
    _inputField = widgets.inputField;
    _buttonApply = widgets.buttonApply;
    _priceText = widgets.priceText;
    // Captured before any tinting, otherwise the off colour would be remembered as the normal one.
    if (widgets.buttonApply)
        if (auto* face = widgets.buttonApply->GetGameObject().GetComponent<engine::Image>())
            _applyColor = face->GetColor();
    rect = widgets.rect;
    if (engine::InputField* input = _inputField.Get())
        input->SetCharacterLimit(PlayerNameRules::MaxCharacters);
}

// Affordability is evaluated here and kept, so a later change of the balance shows only after
// another call. Without a validator even a price of 0 counts as not covered.
void EditNameWindow::SetPrice(bool nameWasChanged) {
    _price = nameWasChanged ? static_cast<int>(PlayerInformationController::RenamePrice) : 0;
    const economy::CurrencyValidator* validator = economy::CurrencyValidator::Instance();
    _enoughEmeralds = validator != nullptr && validator->IsEnoughEmeralds(_price);
    if (engine::Text* price = _priceText.Get()) {
        price->SetColor(_enoughEmeralds ? AffordableColor : UnaffordableColor);
        price->SetText(std::to_string(_price));
    }
    RefreshApply();
}

void EditNameWindow::Subscribe() {
    if (engine::Button* close = _closeButton.Get()) {
        // Removing before adding keeps a repeated Subscribe from making one click fire twice.
        close->OnClick.Remove<&EditNameWindow::CloseClicked>(this);
        close->OnClick.Add<&EditNameWindow::CloseClicked>(this);
    }
    if (engine::InputField* input = _inputField.Get()) {
        input->OnValueChanged.Remove<&EditNameWindow::TextChanged>(this);
        input->OnValueChanged.Add<&EditNameWindow::TextChanged>(this);
    }
    RefreshApply();
}

void EditNameWindow::Unsubscribe() {
    if (engine::Button* close = _closeButton.Get())
        close->OnClick.Remove<&EditNameWindow::CloseClicked>(this);
    if (engine::InputField* input = _inputField.Get())
        input->OnValueChanged.Remove<&EditNameWindow::TextChanged>(this);
}

void EditNameWindow::TextChanged(const std::string& /*text*/) {
    RefreshApply();
}

bool EditNameWindow::CanApply() const {
    const engine::InputField* input = _inputField.Get();
    return _enoughEmeralds && input != nullptr && PlayerNameRules::IsValid(input->GetText());
}

void EditNameWindow::RefreshApply() {
    engine::Button* apply = _buttonApply.Get();
    if (apply == nullptr) return;
    // The button stays pressable even when greyed, so that a press can be answered with the reason
    // for the refusal.
    apply->SetInteractable(true);
    // An alpha of 0 means no face colour was captured, and the image then keeps the colour it has.
    if (auto* face = apply->GetGameObject().GetComponent<engine::Image>();
        face && _applyColor.a > 0)
        face->SetColor(CanApply() ? _applyColor : ApplyOffColor);
}

}  // namespace services
