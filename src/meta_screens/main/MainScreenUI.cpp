/*
 * Writes values into the main screen's widgets and passes button clicks on as the window's own
 * events. A widget pointer may be null, in which case its part of the work is skipped. The warning
 * stays on from ShowWarning until HideWarning, which runs when enough energy is reported and on
 * dispose. Normal and tutorial button handlers are two sets, added and removed separately.
 */
#include "meta_screens/main/MainScreenUI.h"

#include "engine/animation/Animator.h"
#include "engine/math/Color.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"

namespace meta_screens {

void MainScreenUI::SetChapterText(std::string text) {
    if (_w.chapterText) _w.chapterText->SetText(std::move(text));
}

// Also ends the warning, which no longer holds once the cost can be paid. Too little energy only
// colours the cost: the warning itself waits for ShowWarning.
void MainScreenUI::SetEnergyCostColor(bool enough) {
    constexpr engine::Color Short{1.0f, 0.25f, 0.2f, 1.0f};
    if (_w.energyCostText) _w.energyCostText->SetColor(enough ? engine::Color::White() : Short);
    if (enough) HideWarning();
}

// An empty reason keeps the text already there, which may come from an earlier call.
void MainScreenUI::ShowWarning(std::string reason) {
    if (!_w.warningAnimation) return;
    if (auto* text = _w.warningAnimation->GetGameObject().GetComponent<engine::Text>();
        text && !reason.empty())
        text->SetText(std::move(reason));
    // HideWarning leaves the object inactive, so it is switched on before its animator gets the
    // trigger.
    _w.warningAnimation->GetGameObject().SetActive(true);
    _w.warningAnimation->SetTrigger("Show");
}

void MainScreenUI::HideWarning() {
    if (_w.warningAnimation) _w.warningAnimation->GetGameObject().SetActive(false);
}

bool MainScreenUI::IsWarningShown() const {
    return _w.warningAnimation && _w.warningAnimation->GetGameObject().ActiveSelf();
}

void MainScreenUI::SetDailyRewardNotification(bool shown) {
    if (_w.dailyRewardDot) _w.dailyRewardDot->SetActive(shown);
}

void MainScreenUI::SetDeveloperButtonShown(bool shown) {
    if (_w.developerButton) _w.developerButton->GetGameObject().SetActive(shown);
}

void MainScreenUI::SetRaitingInfo(std::string rank, std::string wave) {
    if (_w.rankText) _w.rankText->SetText(std::move(rank));
    if (_w.waveText) _w.waveText->SetText(std::move(wave));
}

void MainScreenUI::Subscribe() {
    if (_w.startButton) _w.startButton->OnClick.Add<&MainScreenUI::StartClicked>(this);
    if (_w.raitingButton) _w.raitingButton->OnClick.Add<&MainScreenUI::RaitingClicked>(this);
    if (_w.dailyRewardButton)
        _w.dailyRewardButton->OnClick.Add<&MainScreenUI::DailyRewardClicked>(this);
    if (_w.settingsButton) _w.settingsButton->OnClick.Add<&MainScreenUI::SettingClicked>(this);
    if (_w.patrolButton) _w.patrolButton->OnClick.Add<&MainScreenUI::PatrolClicked>(this);
    if (_w.developerButton) _w.developerButton->OnClick.Add<&MainScreenUI::DeveloperClicked>(this);
}

// Mirrors Subscribe pair by pair: a handler added there needs its removal here.
void MainScreenUI::Unsubscribe() {
    if (_w.startButton) _w.startButton->OnClick.Remove<&MainScreenUI::StartClicked>(this);
    if (_w.raitingButton) _w.raitingButton->OnClick.Remove<&MainScreenUI::RaitingClicked>(this);
    if (_w.dailyRewardButton)
        _w.dailyRewardButton->OnClick.Remove<&MainScreenUI::DailyRewardClicked>(this);
    if (_w.settingsButton) _w.settingsButton->OnClick.Remove<&MainScreenUI::SettingClicked>(this);
    if (_w.patrolButton) _w.patrolButton->OnClick.Remove<&MainScreenUI::PatrolClicked>(this);
    if (_w.developerButton)
        _w.developerButton->OnClick.Remove<&MainScreenUI::DeveloperClicked>(this);
}

// Added beside the normal handlers: with both sets in place, one press of start raises
// OnStartClicked and also calls Tutorial. The settings and developer buttons are left out.
void MainScreenUI::SubscribeTutorial() {
    for (engine::Button* button :
         {_w.startButton, _w.patrolButton, _w.dailyRewardButton, _w.raitingButton})
        if (button) button->OnClick.Add<&MainScreenUI::TutorialClicked>(this);
}

// Must list the same buttons as SubscribeTutorial.
void MainScreenUI::UnsubscribeTutorial() {
    for (engine::Button* button :
         {_w.startButton, _w.patrolButton, _w.dailyRewardButton, _w.raitingButton})
        if (button) button->OnClick.Remove<&MainScreenUI::TutorialClicked>(this);
}

}  // namespace meta_screens
