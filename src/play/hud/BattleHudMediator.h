#pragma once
// Connects the battle HUD to the battle: kills, battle gold, hero health, the wave timer, the
// level and experience bar, the boss bar and the bow's reload bar; relays the pause button and
// turns the kill-all and pull-gems buttons into the bomb and the magnet.
#include "container/Inject.h"
#include "container/Tickables.h"
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"
#include "skills/bow/IAttackReloadSlider.h"

namespace core {
class GlobalTimer;
}
namespace economy {
class BankController;
}
namespace olm::quillon {
class EngineObjectContainer;
}

namespace battle {

class BattleHUD;
class DropController;
class MonstersController;
class PlayerController;

class BattleHudMediator final : public skills::IAttackReloadSlider,
                                public olm::quillon::IDisposable {
  public:
    static constexpr float ExpSliderSeconds = 1.0f;  // real seconds of the bar's animation

    QUILLON_INJECT(BattleHudMediator, olm::quillon::EngineObjectContainer& engineObjects,
                   core::GlobalTimer& globalTimer, economy::BankController& bankController,
                   MonstersController& monstersController, PlayerController& playerController,
                   DropController& dropController);
    ~BattleHudMediator() override;
    BattleHudMediator(const BattleHudMediator&) = delete;
    BattleHudMediator& operator=(const BattleHudMediator&) = delete;

    engine::Event<> OnPauseClicked;

    // Battle set-up: finds and shows the HUD, listens to the battle (the hero's health,
    // experience bar and level straight from his events), starts the timer. Nothing without a
    // HUD in the registry.
    void Show();
    // Leaving the battle: stops listening and the timer, hides the HUD.
    void Hide();

    // The wave time runs on the game clock's second tick.
    void StartTimer();
    void StopTimer();

    void InitializePlayerHealthBar(int playerMaxHealth);
    void ShowBossHealthBar(int bossHealth);
    void UpdateBossHealth(int health);
    void HideBossHealthBar();
    void SetBattleLevelText(int battleLevel);
    // Sets the bar's range at once and animates its value to `currentExp`.
    void SetExpSlider(float minValueExp, float maxValueExp, float currentExp);
    void SetAttackReloadSlider(float value) override;

    // Seconds of wave time; 0 before the first battle.
    int PlayTime() const;

    void Dispose() override;

  private:
    void Subscribe();
    void Unsubscribe();
    void SecondTick();
    void SetKills(int kills);
    void SetBattleGold(int gold);
    void SetPlayerHealth(int health);
    void SetPlayerMaxHealth(int maxHealth);
    void PauseClicked() { OnPauseClicked.Invoke(); }
    void KillMonsters();
    void PickMagnet();
    void KillExpTween();

    olm::quillon::EngineObjectContainer& _engineObjects;
    core::GlobalTimer& _globalTimer;
    economy::BankController& _bankController;
    MonstersController& _monstersController;
    PlayerController& _playerController;
    DropController& _dropController;
    engine::Handle<BattleHUD> _battleHud;  // found by Show
    engine::TweenerHandle _expTween;
};

}  // namespace battle
