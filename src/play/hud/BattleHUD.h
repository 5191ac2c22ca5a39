#pragma once
// The battle's heads-up display: wave time, battle gold, kills, battle level and experience,
// the hero's health and bow reload, the boss bar, and the pause, kill-all and pull-gems
// buttons. Holds no rules: BattleHudMediator feeds it and listens to its three events.
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Button;
class GameObject;
class Slider;
class Text;
}  // namespace engine

namespace battle {

class BattleHUD final : public CanvasGroupWindow {
  public:
    static constexpr int OneSecond = 1;  // what one timer tick adds to PlayTime

    // The widgets the builder made; any may be missing (that part then shows nothing).
    struct Widgets {
        engine::Text* timeText = nullptr;
        engine::Text* goldText = nullptr;
        engine::Text* killsText = nullptr;
        engine::Text* levelText = nullptr;
        engine::Button* pauseButton = nullptr;
        engine::Button* killMonstersButton = nullptr;
        engine::Button* pickMagnetButton = nullptr;
        engine::Slider* levelSlider = nullptr;
        engine::Slider* bossHealthSlider = nullptr;
        engine::GameObject* bossHealthBar = nullptr;  // switched on during a boss fight
        engine::Slider* playerHealthSlider = nullptr;
        engine::Slider* attackReloadSlider = nullptr;
    };

    void SetWidgets(const Widgets& widgets);

    engine::Event<> OnPauseClicked;
    engine::Event<> OnKillMonsters;
    engine::Event<> OnPickMagnet;

    // Seconds of wave time in this battle.
    int PlayTime() const { return _playTime; }
    void AddPlayTime(int seconds);

    void SetGold(int battleGold);
    void SetKills(int kills);
    void SetBattleLevel(int battleLevel);
    void ShowBossHealthBar(bool shown);

    engine::Text* TimeText() const { return _timeText.Get(); }
    engine::Text* GoldText() const { return _goldText.Get(); }
    engine::Text* KillsText() const { return _killsText.Get(); }
    engine::Text* LevelText() const { return _levelText.Get(); }
    engine::Button* PauseButton() const { return _pauseButton.Get(); }
    engine::Button* KillMonstersButton() const { return _killMonstersButton.Get(); }
    engine::Button* PickMagnetButton() const { return _pickMagnetButton.Get(); }
    engine::Slider* LevelSlider() const { return _levelSlider.Get(); }
    engine::Slider* BossHealthSlider() const { return _bossHealthSlider.Get(); }
    engine::GameObject* BossHealthBar() const { return _bossHealthBar.Get(); }
    engine::Slider* PlayerHealthSlider() const { return _playerHealthSlider.Get(); }
    engine::Slider* AttackReloadSlider() const { return _attackReloadSlider.Get(); }

  protected:
    void Initialize() override;
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    void PauseClicked() { OnPauseClicked.Invoke(); }
    void KillMonstersClicked() { OnKillMonsters.Invoke(); }
    void PickMagnetClicked() { OnPickMagnet.Invoke(); }
    void ShowPlayTime();

    int _playTime = 0;
    engine::Handle<engine::Text> _timeText;
    engine::Handle<engine::Text> _goldText;
    engine::Handle<engine::Text> _killsText;
    engine::Handle<engine::Text> _levelText;
    engine::Handle<engine::Button> _pauseButton;
    engine::Handle<engine::Button> _killMonstersButton;
    engine::Handle<engine::Button> _pickMagnetButton;
    engine::Handle<engine::Slider> _levelSlider;
    engine::Handle<engine::Slider> _bossHealthSlider;
    engine::Handle<engine::GameObject> _bossHealthBar;
    engine::Handle<engine::Slider> _playerHealthSlider;
    engine::Handle<engine::Slider> _attackReloadSlider;
};

}  // namespace battle
