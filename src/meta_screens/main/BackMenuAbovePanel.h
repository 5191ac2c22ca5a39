#pragma once
// The strip that replaces the bottom menu on sub-screens (e.g. the rating table): one back
// button.
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Button;
}

namespace meta_screens {

class BackMenuAbovePanel final : public battle::CanvasGroupWindow {
  public:
    void SetWidgets(engine::Button* backButton);

    engine::Event<> OnBackClicked;

    engine::Button* BackButton() const { return _backButton.Get(); }

  protected:
    void Subscribe() override;
    void Unsubscribe() override;

  private:
    void BackClicked() { OnBackClicked.Invoke(); }

    engine::Handle<engine::Button> _backButton;
};

}  // namespace meta_screens
