#pragma once
// The battle tutorial's one-button window, shown while the game waits for the player.
#include "engine/event/Event.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Button;
}

namespace skills {

class BattleTutorialWindow final : public battle::CanvasGroupWindow {
  public:
    engine::Event<> OnButtonClicked;

    void Bind(engine::Button& button) { _button = &button; }
    engine::Button* GetButton() const { return _button; }

  protected:
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    void ButtonClicked() { OnButtonClicked.Invoke(); }

    engine::Button* _button = nullptr;
};

}  // namespace skills
