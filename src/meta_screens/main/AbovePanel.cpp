/*
 * Writes the values it is given into the widgets of the lobby's top panel and passes two button
 * clicks on as events. It asks no controller for data: AbovePanelUIMediator pushes the values in
 * and listens to the events. Every widget pointer is tested before use, so a panel without some of
 * its widgets still updates the others.
 */
#include "meta_screens/main/AbovePanel.h"

#include <cstdio>

#include "core/FormatNumsHelper.h"
#include "engine/animation/Animator.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"

namespace meta_screens {

void AbovePanel::SetGoldText(double gold) {
    if (_w.goldText) _w.goldText->SetText(core::FormatNumsHelper::FormatNums(gold));
    if (_w.goldAnimation) _w.goldAnimation->SetTrigger("Zoom");
}

void AbovePanel::SetEmeraldsText(double emeralds) {
    if (_w.emeraldsText) _w.emeraldsText->SetText(core::FormatNumsHelper::FormatNums(emeralds));
    if (_w.emeraldsAnimation) _w.emeraldsAnimation->SetTrigger("Zoom");
}

void AbovePanel::SetEnergyValue(int value, int max) {
    if (_w.energyText) _w.energyText->SetText(std::to_string(value) + "/" + std::to_string(max));
}

void AbovePanel::SetRemainingEnergyTimer(std::chrono::seconds remaining) {
    if (!_w.energyTimerText) return;
    // A negative duration is shown as zero, because the remainders below would keep the minus
    // sign. For example 125 seconds gives "02:05" and -3 seconds gives "00:00".
    const long long total = remaining.count() < 0 ? 0 : remaining.count();
    char text[32];
    // Minutes within the hour: a period of an hour or more shows only its last hour.
    std::snprintf(text, sizeof(text), "%02lld:%02lld", total / 60 % 60, total % 60);
    _w.energyTimerText->SetText(text);
    _w.energyTimerText->GetGameObject().SetActive(true);
}

void AbovePanel::HideRemainingEnergyTimer() {
    if (_w.energyTimerText) _w.energyTimerText->GetGameObject().SetActive(false);
}

void AbovePanel::UpdateAvatarIcon(std::string sprite) {
    if (_w.avatar) _w.avatar->SetSpriteName(std::move(sprite));
}

// No frame: nothing drawn over the avatar.
void AbovePanel::UpdateFrameIcon(std::string sprite) {
    if (!_w.frame) return;
    // The color is chosen first, because the next line moves the string away and its emptiness
    // could no longer be tested.
    _w.frame->SetColor(sprite.empty() ? engine::Color::Clear() : engine::Color::White());
    _w.frame->SetSpriteName(std::move(sprite));
}

void AbovePanel::UpdatePlayerName(std::string name) {
    if (_w.playerName) _w.playerName->SetText(std::move(name));
}

void AbovePanel::SetMetaInformation(const std::array<int, 4>& information) {
    // The level goes first, since MetaLevelUp resets the bar to its minimum and would wipe out the
    // experience. With {3, 100, 250, 180} the bar gets the range 100 to 250, stands at 100 for a
    // moment and ends at 180.
    MetaLevelUp(information[0], information[1], information[2]);
    UpdateMetaExp(static_cast<float>(information[3]));
}

void AbovePanel::MetaLevelUp(int level, int min, int max) {
    if (_w.levelText) _w.levelText->SetText(std::to_string(level));
    if (!_w.expSlider) return;
    _w.expSlider->SetMinValue(static_cast<float>(min));
    _w.expSlider->SetMaxValue(static_cast<float>(max));
    _w.expSlider->SetValueWithoutNotify(static_cast<float>(min));
}

void AbovePanel::UpdateMetaExp(float exp) {
    if (_w.expSlider) _w.expSlider->SetValueWithoutNotify(exp);
}

void AbovePanel::Subscribe() {
    if (_w.playerInfoButton) _w.playerInfoButton->OnClick.Add<&AbovePanel::PlayerInfoClicked>(this);
    if (_w.energyAdButton) _w.energyAdButton->OnClick.Add<&AbovePanel::EnergyAdClicked>(this);
}

void AbovePanel::Unsubscribe() {
    if (_w.playerInfoButton)
        _w.playerInfoButton->OnClick.Remove<&AbovePanel::PlayerInfoClicked>(this);
    if (_w.energyAdButton) _w.energyAdButton->OnClick.Remove<&AbovePanel::EnergyAdClicked>(this);
}

}  // namespace meta_screens
