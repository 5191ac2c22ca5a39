/*
 * Carries battle events to the HUD's widgets and the HUD's button presses back to the battle. Show
 * looks the HUD up and stores it in a handle, then hooks up the events and the second tick; the
 * setters read that handle on each call and do nothing while it is empty. Play time is kept in the
 * HUD itself, which gains one second per tick from here. The experience bar is the one animated
 * value, so its tween has to be stopped before the HUD goes away.
 */
#include "play/hud/BattleHudMediator.h"

#include "battle/drops/DropController.h"
#include "battle/monsters/MonstersController.h"
#include "battle/player/PlayerController.h"
#include "container/EngineObjectContainer.h"
#include "core/GlobalTimer.h"
#include "economy/bank/BankController.h"
#include "engine/core/Engine.h"
#include "engine/scene/GameObject.h"
#include "engine/ui/Slider.h"
#include "play/hud/BattleHUD.h"

namespace battle {

// Only stores references; no event is hooked up until Show. The timer, bank, monsters and player
// controllers must outlive this object, because the destructor still removes handlers from them.
BattleHudMediator::BattleHudMediator(olm::quillon::EngineObjectContainer& engineObjects,
                                     core::GlobalTimer& globalTimer,
                                     economy::BankController& bankController,
                                     MonstersController& monstersController,
                                     PlayerController& playerController,
                                     DropController& dropController)
    : _engineObjects(engineObjects),
      _globalTimer(globalTimer),
      _bankController(bankController),
      _monstersController(monstersController),
      _playerController(playerController),
      _dropController(dropController) {}

// Removes the handlers even if nobody called Dispose. Running it a second time only repeats
// removals, which Subscribe already relies on being harmless.
BattleHudMediator::~BattleHudMediator() {
    Dispose();
}

void BattleHudMediator::Dispose() {
    KillExpTween();
    Unsubscribe();
    StopTimer();
}

void BattleHudMediator::Show() {
    BattleHUD* hud = nullptr;
    // A failed lookup returns before anything changes, so no handler is added and the timer is not
    // started.
    if (!_engineObjects.TryGetObject(hud)) return;
    // Must be set before Subscribe, which reads the handle and adds nothing while it is empty.
    _battleHud = hud;
    hud->Show();
    Subscribe();
    StartTimer();
}

void BattleHudMediator::Hide() {
    BattleHUD* hud = _battleHud.Get();
    if (!hud) return;
    // Events, timer and tween stop before the HUD is hidden, so none of them writes to a hidden
    // bar. The handle is kept, so PlayTime still answers after Hide for as long as the HUD exists.
    Unsubscribe();
    StopTimer();
    KillExpTween();
    hud->Hide();
}

// Remove-then-add: a second Show without a Hide still leaves one handler of each.
void BattleHudMediator::Subscribe() {
    Unsubscribe();
    BattleHUD* hud = _battleHud.Get();
    // Checked after Unsubscribe: with the HUD gone, the controllers' old handlers are removed and
    // none are added back.
    if (!hud) return;
    _monstersController.OnFragsChanged.Add<&BattleHudMediator::SetKills>(this);
    _bankController.OnBattleGoldChanged.Add<&BattleHudMediator::SetBattleGold>(this);
    hud->OnPauseClicked.Add<&BattleHudMediator::PauseClicked>(this);
    _playerController.OnPlayerHealthChanged.Add<&BattleHudMediator::SetPlayerHealth>(this);
    _playerController.OnPlayerMaxHealthChanged.Add<&BattleHudMediator::SetPlayerMaxHealth>(this);
    _playerController.OnChangedExpPlayer.Add<&BattleHudMediator::SetExpSlider>(this);
    _playerController.OnBattleLevelUp.Add<&BattleHudMediator::SetBattleLevelText>(this);
    hud->OnKillMonsters.Add<&BattleHudMediator::KillMonsters>(this);
    hud->OnPickMagnet.Add<&BattleHudMediator::PickMagnet>(this);
}

void BattleHudMediator::Unsubscribe() {
    _monstersController.OnFragsChanged.Remove<&BattleHudMediator::SetKills>(this);
    _bankController.OnBattleGoldChanged.Remove<&BattleHudMediator::SetBattleGold>(this);
    _playerController.OnPlayerHealthChanged.Remove<&BattleHudMediator::SetPlayerHealth>(this);
    _playerController.OnPlayerMaxHealthChanged.Remove<&BattleHudMediator::SetPlayerMaxHealth>(this);
    _playerController.OnChangedExpPlayer.Remove<&BattleHudMediator::SetExpSlider>(this);
    _playerController.OnBattleLevelUp.Remove<&BattleHudMediator::SetBattleLevelText>(this);
    // The controllers' events are released whether or not the HUD is alive; the HUD's own events
    // can be reached only through a live HUD.
    if (BattleHUD* hud = _battleHud.Get()) {
        hud->OnPauseClicked.Remove<&BattleHudMediator::PauseClicked>(this);
        hud->OnKillMonsters.Remove<&BattleHudMediator::KillMonsters>(this);
        hud->OnPickMagnet.Remove<&BattleHudMediator::PickMagnet>(this);
    }
}

void BattleHudMediator::StartTimer() {
    // Removing first keeps one handler when the timer is started twice; with two, each tick would
    // add two seconds.
    _globalTimer.OnSecondTick.Remove<&BattleHudMediator::SecondTick>(this);
    _globalTimer.OnSecondTick.Add<&BattleHudMediator::SecondTick>(this);
}

void BattleHudMediator::StopTimer() {
    _globalTimer.OnSecondTick.Remove<&BattleHudMediator::SecondTick>(this);
}

void BattleHudMediator::SecondTick() {
    // The total lives in the HUD, so stopping the timer holds the count and starting it again
    // continues from there.
    if (BattleHUD* hud = _battleHud.Get()) hud->AddPlayTime(BattleHUD::OneSecond);
}

int BattleHudMediator::PlayTime() const {
    const BattleHUD* hud = _battleHud.Get();
    return hud ? hud->PlayTime() : 0;
}

void BattleHudMediator::SetKills(int kills) {
    if (BattleHUD* hud = _battleHud.Get()) hud->SetKills(kills);
}

void BattleHudMediator::SetBattleGold(int gold) {
    if (BattleHUD* hud = _battleHud.Get()) hud->SetGold(gold);
}

void BattleHudMediator::SetBattleLevelText(int battleLevel) {
    if (BattleHUD* hud = _battleHud.Get()) hud->SetBattleLevel(battleLevel);
}

void BattleHudMediator::KillMonsters() {
    _monstersController.ApplyBomb();
}

void BattleHudMediator::PickMagnet() {
    _dropController.ApplyMagnet();
}

// Fills the bar: a maximum of 120 gives a range of 0 to 120 with the value at 120. The range is
// set before the value, so a value checked against the range meets the new one.
void BattleHudMediator::InitializePlayerHealthBar(int playerMaxHealth) {
    BattleHUD* hud = _battleHud.Get();
    engine::Slider* slider = hud ? hud->PlayerHealthSlider() : nullptr;
    if (!slider) return;
    slider->SetMinValue(0.0f);
    slider->SetMaxValue(static_cast<float>(playerMaxHealth));
    slider->SetValue(static_cast<float>(playerMaxHealth));
}

void BattleHudMediator::SetPlayerHealth(int health) {
    BattleHUD* hud = _battleHud.Get();
    if (engine::Slider* slider = hud ? hud->PlayerHealthSlider() : nullptr)
        slider->SetValue(static_cast<float>(health));
}

// Changes only the upper end of the range. With health at 80, raising the maximum from 100 to 160
// takes the bar from four fifths to half until the next health event.
void BattleHudMediator::SetPlayerMaxHealth(int maxHealth) {
    BattleHUD* hud = _battleHud.Get();
    if (engine::Slider* slider = hud ? hud->PlayerHealthSlider() : nullptr)
        slider->SetMaxValue(static_cast<float>(maxHealth));
}

void BattleHudMediator::ShowBossHealthBar(int bossHealth) {
    BattleHUD* hud = _battleHud.Get();
    if (!hud) return;
    // The bar is shown even if it has no slider; only the filling below depends on one.
    hud->ShowBossHealthBar(true);
    if (engine::Slider* slider = hud->BossHealthSlider()) {
        slider->SetMinValue(0.0f);
        slider->SetMaxValue(static_cast<float>(bossHealth));
        slider->SetValue(static_cast<float>(bossHealth));
    }
}

// Moves the value only; the range comes from ShowBossHealthBar, which has to run first for each
// boss.
void BattleHudMediator::UpdateBossHealth(int health) {
    BattleHUD* hud = _battleHud.Get();
    if (engine::Slider* slider = hud ? hud->BossHealthSlider() : nullptr)
        slider->SetValue(static_cast<float>(health));
}

void BattleHudMediator::HideBossHealthBar() {
    if (BattleHUD* hud = _battleHud.Get()) hud->ShowBossHealthBar(false);
}

void BattleHudMediator::SetExpSlider(float minValueExp, float maxValueExp, float currentExp) {
    BattleHUD* hud = _battleHud.Get();
    engine::Slider* slider = hud ? hud->LevelSlider() : nullptr;
    if (!slider) return;
    // The previous tween must stop before the range changes, or it would go on writing values
    // towards the old target alongside the new one. With a range of 100 to 250 and experience at
    // 180, the ends change at once and the value then runs to 180.
    KillExpTween();
    slider->SetMinValue(minValueExp);
    slider->SetMaxValue(maxValueExp);
    engine::Scene& scene = slider->GetScene();
    // Without an engine there are no tweens to run, so the value jumps straight to its target.
    if (!scene.HasEngine()) {
        slider->SetValue(currentExp);
        return;
    }
    // Real time: the bar still fills while a level-up holds the game at time scale 0.
    _expTween = scene.GetEngine()
                    .GetTweens()
                    .FloatTo([slider] { return slider->Value(); },
                             [slider](float value) { slider->SetValue(value); }, currentExp,
                             ExpSliderSeconds)
                    .SetEase(engine::Ease::Linear)
                    .SetUpdate(true)
                    .SetTarget(*slider);
}

// The tween lives in the engine's service, which outlives the scene: with the HUD gone the
// service may be gone too, and the handle is left alone.
void BattleHudMediator::KillExpTween() {
    if (_battleHud.Get()) _expTween.Kill();
}

// Passes the value on as it is; the slider's range is not set here.
void BattleHudMediator::SetAttackReloadSlider(float value) {
    BattleHUD* hud = _battleHud.Get();
    if (engine::Slider* slider = hud ? hud->AttackReloadSlider() : nullptr) slider->SetValue(value);
}

}  // namespace battle
