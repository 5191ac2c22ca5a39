/*
 * Runs the rename dialog's widgets. The apply button depends on two conditions, enough emeralds
 * and a valid name, and each change to either ends in RefreshApply, which combines them. The
 * window adds no click handler to that button; it only enables or disables it and exposes it
 * through ButtonApply.
 */
#include "services/profile/EditNameWindow.h"

#include <string>

#include "economy/bank/CurrencyValidator.h"
#include "engine/ui/Button.h"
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
    rect = widgets.rect;
    if (engine::InputField* input = _inputField.Get())
        input->SetCharacterLimit(PlayerNameRules::MaxCharacters);
}

void EditNameWindow::SetPrice(bool nameWasChanged) {
    _price = nameWasChanged ? static_cast<int>(PlayerInformationController::RenamePrice) : 0;
    const economy::CurrencyValidator* validator = economy::CurrencyValidator::Instance();
    // The answer is stored, not asked again while typing, so SetPrice must be called again after
    // the balance changes. Without a validator even a price of 0 counts as not affordable.
    _enoughEmeralds = validator != nullptr && validator->IsEnoughEmeralds(_price);
    if (engine::Text* price = _priceText.Get()) {
        price->SetColor(_enoughEmeralds ? AffordableColor : UnaffordableColor);
        price->SetText(std::to_string(_price));
    }
    RefreshApply();
}

void EditNameWindow::Subscribe() {
    if (engine::Button* close = _closeButton.Get()) {
        // Removing before adding keeps a single subscription if Subscribe runs twice in a row.
        close->OnClick.Remove<&EditNameWindow::CloseClicked>(this);
        close->OnClick.Add<&EditNameWindow::CloseClicked>(this);
    }
    if (engine::InputField* input = _inputField.Get()) {
        input->OnValueChanged.Remove<&EditNameWindow::TextChanged>(this);
        input->OnValueChanged.Add<&EditNameWindow::TextChanged>(this);
    }
    // The text may have changed while the window was not listening, so the button is brought up to
    // date here.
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

void EditNameWindow::RefreshApply() {
    engine::Button* apply = _buttonApply.Get();
    if (apply == nullptr) return;
    const engine::InputField* input = _inputField.Get();
    // A missing input field counts as an invalid name and keeps the button disabled.
    const bool validName = input != nullptr && PlayerNameRules::IsValid(input->GetText());
    apply->SetInteractable(_enoughEmeralds && validName);
}

}  // namespace services
