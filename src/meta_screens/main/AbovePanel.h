#pragma once
// The panel above the lobby: the player's avatar, frame, name, account level and experience
// bar, the gold, emerald and energy balances with the energy countdown, and the player-info
// and energy-video buttons.
#include <array>
#include <chrono>
#include <string>

#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Animator;
class Button;
class Image;
class Slider;
class Text;
}  // namespace engine

namespace meta_screens {

class AbovePanel final : public battle::CanvasGroupWindow {
  public:
    struct Widgets {
        engine::Image* avatar = nullptr;
        engine::Image* frame = nullptr;
        engine::Text* playerName = nullptr;
        engine::Text* levelText = nullptr;
        engine::Slider* expSlider = nullptr;
        engine::Text* goldText = nullptr;
        engine::Animator* goldAnimation = nullptr;
        engine::Text* emeraldsText = nullptr;
        engine::Animator* emeraldsAnimation = nullptr;
        engine::Text* energyText = nullptr;
        engine::Text* energyTimerText = nullptr;
        engine::Button* playerInfoButton = nullptr;
        engine::Button* energyAdButton = nullptr;
    };

    void SetWidgets(const Widgets& widgets) { _w = widgets; }

    engine::Event<> OnPlayerInfoClicked;
    engine::Event<> OnEnergyAdClicked;

    // Short number text; each change plays the text's "Zoom" trigger.
    void SetGoldText(double gold);
    void SetEmeraldsText(double emeralds);
    // "current/max".
    void SetEnergyValue(int value, int max);
    // "mm:ss", the minutes within the hour; shows the countdown.
    void SetRemainingEnergyTimer(std::chrono::seconds remaining);
    void HideRemainingEnergyTimer();
    void UpdateAvatarIcon(std::string sprite);
    void UpdateFrameIcon(std::string sprite);
    void UpdatePlayerName(std::string name);
    // Level, bar minimum, bar maximum, bar value.
    void SetMetaInformation(const std::array<int, 4>& information);
    // The level text and the bar's range; the bar starts at its minimum.
    void MetaLevelUp(int level, int min, int max);
    void UpdateMetaExp(float exp);

    const Widgets& GetWidgets() const { return _w; }

  protected:
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    void PlayerInfoClicked() { OnPlayerInfoClicked.Invoke(); }
    void EnergyAdClicked() { OnEnergyAdClicked.Invoke(); }

    // Widgets live under this window's object, so they go with it.
    Widgets _w;
};

}  // namespace meta_screens
