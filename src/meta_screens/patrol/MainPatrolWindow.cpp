/*
 * Fills the patrol screen's labels and claim buttons from plain numbers and passes button presses
 * on as events. SetWidgets must come first, since it stores the widget pointers and the claim
 * buttons' original colours. Each SetPatrolRewardView then rewrites the counts, rates and amounts
 * and repaints the two five-hour claims. Nothing is decided or paid here: a press only raises an
 * event for the listener to judge. Missing widgets are skipped.
 */
#include "meta_screens/patrol/MainPatrolWindow.h"

#include "core/FormatNumsHelper.h"
#include "economy/bank/CurrencyValidator.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "ui/HudFormat.h"

namespace meta_screens {
namespace {

constexpr engine::Color PriceRed{0.9f, 0.2f, 0.2f, 1.0f};

void SetText(engine::Text* text, std::string value) {
    if (text) text->SetText(std::move(value));
}

// The group is shown only for an amount above 0.
void SetAmount(engine::GameObject* group, engine::Text* text, int amount) {
    if (group) group->SetActive(amount > 0);
    // The text is written even for a hidden group, so it is current when the group appears again.
    SetText(text, core::FormatNumsHelper::FormatNums(amount));
}

void SetInteractable(engine::Button* button, bool interactable) {
    if (button) button->SetInteractable(interactable);
}

// The amount, in the thousands format, where the text's "{0}" stands (at its start without one).
std::string PerHourText(std::string text, int amount) {
    const std::string number = battle::HudFormat::Thousands(amount);
    const std::size_t at = text.find("{0}");
    // With 500, "{0} gold per hour" becomes "500 gold per hour": the three characters of the
    // placeholder are replaced. A text of "gold per hour" gets the number and a space in front.
    return at == std::string::npos ? number + " " + text : text.replace(at, 3, number);
}

// Alpha 0 means that no face was found; OfferClaim then leaves the colour alone.
engine::Color ClaimFace(const engine::Button* button) {
    const auto* face = button ? button->GetGameObject().GetComponent<engine::Image>() : nullptr;
    return face ? face->GetColor() : engine::Color{0, 0, 0, 0};
}

// A claim stays pressable; one that cannot be taken now only looks it.
void OfferClaim(engine::Button* button, engine::Color built, bool available) {
    if (!button) return;
    button->SetInteractable(true);
    if (auto* face = button->GetGameObject().GetComponent<engine::Image>(); face && built.a > 0)
        face->SetColor(available ? built : MainPatrolWindow::UnavailableColor);
}

}  // namespace

void MainPatrolWindow::SetWidgets(const Widgets& widgets) {
    _widgets = widgets;
    // Read the colours before OfferClaim paints anything, or the unavailable grey would be kept as
    // the built colour.
    _take5HColor = ClaimFace(widgets.takeButton5H);
    _takeAdColor = ClaimFace(widgets.takeButtonADS);
}

void MainPatrolWindow::SetPatrolRewardView(int goldInHour, int expInHour, int gold, int exp,
                                           int scroll, int part, int energyPatrolCount,
                                           int patrolAdCount) {
    const Widgets& w = _widgets;
    SetText(w.energyPatrolCount, std::to_string(energyPatrolCount));
    SetText(w.patrolAdCount, std::to_string(patrolAdCount));
    SetText(w.goldInHour, PerHourText(_goldPerHour, goldInHour));
    SetText(w.expInHour, PerHourText(_expPerHour, expInHour));
    SetAmount(w.goldGroup, w.gold, gold);
    SetAmount(w.expGroup, w.exp, exp);
    SetAmount(w.scrollGroup, w.scroll, scroll);
    SetAmount(w.partGroup, w.part, part);
    // Shown only while there is nothing to pay: a single part is enough to hide it.
    if (w.littlePatrolTime)
        w.littlePatrolTime->SetActive(gold <= 0 && exp <= 0 && scroll <= 0 && part <= 0);
    const economy::CurrencyValidator* validator = economy::CurrencyValidator::Instance();
    // Without a validator the energy cannot be checked, so the claim is drawn as unavailable.
    const bool energyClaim =
        energyPatrolCount > 0 && validator && validator->IsEnoughEnergy(EnergyPrice);
    OfferClaim(w.takeButton5H, _take5HColor, energyClaim);
    // The price also turns red when no energy claims are left, even if there is energy enough.
    if (w.energyPrice) w.energyPrice->SetColor(energyClaim ? engine::Color::White() : PriceRed);
    OfferClaim(w.takeButtonADS, _takeAdColor, patrolAdCount > 0);
}

void MainPatrolWindow::SetTime(std::string text) {
    SetText(_widgets.patrolTime, std::move(text));
}

void MainPatrolWindow::UpdateTakeButton(bool interactable) {
    // Unlike the five-hour claims, the regular one is really disabled, so it gives no reason when
    // pressed.
    SetInteractable(_widgets.takeButton, interactable);
}

void MainPatrolWindow::TakeClicked() {
    Tutorial();
    OnTakeClicked.Invoke();
}

// Remove-then-add: a second Show without a Hide keeps one listener per button.
void MainPatrolWindow::Subscribe() {
    Unsubscribe();
    const Widgets& w = _widgets;
    if (w.closeButton) w.closeButton->OnClick.Add<&MainPatrolWindow::CloseClicked>(this);
    if (w.takeButton) w.takeButton->OnClick.Add<&MainPatrolWindow::TakeClicked>(this);
    if (w.takeButton5H) w.takeButton5H->OnClick.Add<&MainPatrolWindow::Take5HClicked>(this);
    if (w.takeButtonADS) w.takeButtonADS->OnClick.Add<&MainPatrolWindow::ShowAdClicked>(this);
}

void MainPatrolWindow::Unsubscribe() {
    // The same null checks as in Subscribe let this run before SetWidgets, when all pointers are
    // still null.
    const Widgets& w = _widgets;
    if (w.closeButton) w.closeButton->OnClick.Remove<&MainPatrolWindow::CloseClicked>(this);
    if (w.takeButton) w.takeButton->OnClick.Remove<&MainPatrolWindow::TakeClicked>(this);
    if (w.takeButton5H) w.takeButton5H->OnClick.Remove<&MainPatrolWindow::Take5HClicked>(this);
    if (w.takeButtonADS) w.takeButtonADS->OnClick.Remove<&MainPatrolWindow::ShowAdClicked>(this);
}

}  // namespace meta_screens
