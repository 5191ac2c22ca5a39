#pragma once
// Shows and hides the attention banner for the battle, which decides when (a warning, then a
// hide a few seconds later).
#include "container/Inject.h"
#include "engine/scene/Handle.h"

namespace olm::quillon {
class EngineObjectContainer;
}

namespace battle {

class AttentionMessageWindow;

class AttentionUIMediator {
  public:
    QUILLON_INJECT(AttentionUIMediator, olm::quillon::EngineObjectContainer& engineObjects)
        : _engineObjects(engineObjects) {}

    // Nothing without the window in the registry.
    void Show();
    void SetAttentionInfo(bool isBoss);
    void Hide();

  private:
    AttentionMessageWindow* Window();

    olm::quillon::EngineObjectContainer& _engineObjects;
    engine::Handle<AttentionMessageWindow> _window;
};

}  // namespace battle
