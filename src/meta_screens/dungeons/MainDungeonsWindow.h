#pragma once
// The list of dungeons: one button, the rating dungeon. The button listens while the window's
// object is active.
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"
#include "meta_screens/dungeons/DungeonsButtonType.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class Button;
}

namespace meta_screens {

class MainDungeonsWindow final : public battle::CanvasGroupWindow {
  public:
    void SetWidgets(engine::Button* ratingDungeonButton);

    engine::Event<DungeonsButtonType> OnDungeonSelected;

    engine::Button* RatingDungeonButton() const { return _ratingDungeonButton.Get(); }

  protected:
    void OnEnable() override { Listen(true); }
    void OnDisable() override { Listen(false); }

  private:
    void Listen(bool listen);
    void RatingDungeonClicked() { OnDungeonSelected.Invoke(DungeonsButtonType::Rating); }

    engine::Handle<engine::Button> _ratingDungeonButton;
};

}  // namespace meta_screens
