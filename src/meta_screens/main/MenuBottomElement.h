#pragma once
// One button of the lobby's bottom menu: its highlight animation ("Show" and "Hide" booleans,
// with a highlight mark that follows them) and its icon, which a lock icon replaces while the
// screen is locked.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Animator;
class GameObject;
}  // namespace engine

namespace meta_screens {

class MenuBottomElement final : public engine::Component {
  public:
    MenuBottomElement() { SetReceivesFrameCallbacks(false); }

    void SetWidgets(engine::Animator* animator, engine::GameObject* icon,
                    engine::GameObject* lockIcon, engine::GameObject* highlight);

    void Show();
    void Hide();
    void ShowLock(bool locked);

    // The "Show" boolean of the highlight; false without an animator.
    bool IsHighlighted() const;

  private:
    void SetHighlight(bool shown);

    engine::Handle<engine::Animator> _animator;
    engine::Handle<engine::GameObject> _icon;
    engine::Handle<engine::GameObject> _lockIcon;
    engine::Handle<engine::GameObject> _highlight;
};

}  // namespace meta_screens
