#pragma once
// A window that is seen and reachable only while shown: its CanvasGroup is opaque and blocks
// the pointer from Show until the end of the hide animation, transparent and click-through
// otherwise, so the renderer and the pointer skip a window that stays in the scene hidden.
#include "core/UIWindow.h"

namespace battle {

class CanvasGroupWindow : public core::UIWindow {
  public:
    void Show() override;
    void Hide() override;
    engine::Promise<> ShowWithPromise() override;
    engine::Promise<> HideWithPromise() override;

    // Between a show and its hide; a window still playing its hide animation is not shown.
    bool IsShown() const { return _isShown; }
    // Switches the group by hand (the builder starts every window hidden).
    void SetVisible(bool visible);

  private:
    bool _isShown = false;
};

}  // namespace battle
