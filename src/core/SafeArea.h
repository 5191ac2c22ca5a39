#pragma once
// Fits a UI root to the screen's safe area (free of notches and rounded corners) when it
// wakes and on CheckArea().
#include "engine/scene/Component.h"

namespace core {

class SafeArea : public engine::ClonableComponent<SafeArea> {
  public:
    SafeArea() { SetReceivesFrameCallbacks(false); }
    void CheckArea();

  protected:
    void Awake() override { CheckArea(); }
};

}  // namespace core
