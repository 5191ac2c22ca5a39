#pragma once
// Shows and hides the rating table and relays its close button.
#include "container/Inject.h"
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"

namespace olm::quillon {
class EngineObjectContainer;
}

namespace services {

class RaitingWindow;

class RaitingMediator {
  public:
    QUILLON_INJECT(RaitingMediator, olm::quillon::EngineObjectContainer& engineObjects)
        : _engineObjects(engineObjects) {}
    ~RaitingMediator();
    RaitingMediator(const RaitingMediator&) = delete;
    RaitingMediator& operator=(const RaitingMediator&) = delete;

    engine::Event<> OnCloseClicked;

    // Nothing without the window in the registry.
    void Show();
    void Hide();

  private:
    void CloseClicked() { OnCloseClicked.Invoke(); }

    olm::quillon::EngineObjectContainer& _engineObjects;
    engine::Handle<RaitingWindow> _window;
};

}  // namespace services
