#pragma once
// Covers the game from the first frame until start-up is over. Not a window: it only hides.
#include "engine/animation/Animator.h"
#include "engine/scene/Component.h"

namespace core {

class LoadingScreenToStart : public engine::ClonableComponent<LoadingScreenToStart> {
  public:
    LoadingScreenToStart() { SetReceivesFrameCallbacks(false); }
    void Hide();
    int HideCount() const { return _hideCount; }

  private:
    int _hideCount = 0;
};

}  // namespace core
