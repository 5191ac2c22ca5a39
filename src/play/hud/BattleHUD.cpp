/*
 * Writes the battle's numbers into the HUD's widgets and passes button clicks on as the HUD's own
 * events. SetWidgets stores a handle for each widget; the other methods fetch through it at each
 * use and skip a null one, so SetWidgets has to come before anything can be shown or clicked. Play
 * time is the one number kept here, while gold, kills and level go straight into their texts.
 */
#include "play/hud/BattleHUD.h"

#include <string>

#include "core/FormatNumsHelper.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "ui/HudFormat.h"

namespace battle {

void BattleHUD::SetWidgets(const Widgets& widgets) {
    _timeText = widgets.timeText;
    _goldText = widgets.goldText;
    _killsText = widgets.killsText;
    _levelText = widgets.levelText;
    _pauseButton = widgets.pauseButton;
    _killMonstersButton = widgets.killMonstersButton;
    _pickMagnetButton = widgets.pickMagnetButton;
    _levelSlider = widgets.levelSlider;
    _bossHealthSlider = widgets.bossHealthSlider;
    _bossHealthBar = widgets.bossHealthBar;
    _playerHealthSlider = widgets.playerHealthSlider;
    _attackReloadSlider = widgets.attackReloadSlider;
}

// The sum grows even when the time text is missing, so PlayTime stays right without a display.
void BattleHUD::AddPlayTime(int seconds) {
    _playTime += seconds;
    ShowPlayTime();
}

void BattleHUD::ShowPlayTime() {
    if (engine::Text* text = _timeText.Get()) text->SetText(HudFormat::PlayTime(_playTime));
}

void BattleHUD::SetGold(int battleGold) {
    if (engine::Text* text = _goldText.Get())
        text->SetText(core::FormatNumsHelper::FormatNums(battleGold));
}

void BattleHUD::SetKills(int kills) {
    if (engine::Text* text = _killsText.Get()) text->SetText(HudFormat::Thousands(kills));
}

// The player counts levels from 1; the battle from 0.
void BattleHUD::SetBattleLevel(int battleLevel) {
    if (engine::Text* text = _levelText.Get()) text->SetText(std::to_string(battleLevel + 1));
}

void BattleHUD::ShowBossHealthBar(bool shown) {
    if (engine::GameObject* bar = _bossHealthBar.Get()) bar->SetActive(shown);
}

// Resets time, gold, kills, level and experience for a new battle; the health and reload sliders
// and the boss bar are left as they are. The experience slider is set without notifying, so its
// listeners do not take the reset for a change.
void BattleHUD::Initialize() {
    _playTime = 0;
    ShowPlayTime();
    SetGold(0);
    SetKills(0);
    SetBattleLevel(0);
    if (engine::Slider* slider = _levelSlider.Get()) slider->SetValueWithoutNotify(0.0f);
}

void BattleHUD::Subscribe() {
    if (engine::Button* button = _pauseButton.Get())
        button->OnClick.Add<&BattleHUD::PauseClicked>(this);
    if (engine::Button* button = _killMonstersButton.Get())
        button->OnClick.Add<&BattleHUD::KillMonstersClicked>(this);
    if (engine::Button* button = _pickMagnetButton.Get())
        button->OnClick.Add<&BattleHUD::PickMagnetClicked>(this);
}

// Mirrors Subscribe pair for pair: a handler added there needs its removal here, or the button
// keeps calling this HUD.
void BattleHUD::Unsubscribe() {
    if (engine::Button* button = _pauseButton.Get())
        button->OnClick.Remove<&BattleHUD::PauseClicked>(this);
    if (engine::Button* button = _killMonstersButton.Get())
        button->OnClick.Remove<&BattleHUD::KillMonstersClicked>(this);
    if (engine::Button* button = _pickMagnetButton.Get())
        button->OnClick.Remove<&BattleHUD::PickMagnetClicked>(this);
}

}  // namespace battle
