#pragma once
// Keeps the save banner in step with the save's health: up, with the store's reason, while
// writes to the device fail; down as soon as one succeeds. Read every frame, so a failure met
// at start-up or in a battle shows without waiting for an event.
#include "container/EngineObjectContainer.h"
#include "container/Inject.h"
#include "container/Tickables.h"

namespace save {
class SaveSystem;
}

namespace flow {

class SaveBanner final : public olm::quillon::ILateTickable {
  public:
    QUILLON_INJECT(SaveBanner, save::SaveSystem& saveSystem,
                   olm::quillon::EngineObjectContainer& engineObjects)
        : _saveSystem(saveSystem), _engineObjects(engineObjects) {}

    void LateTick() override;

  private:
    save::SaveSystem& _saveSystem;
    olm::quillon::EngineObjectContainer& _engineObjects;
};

}  // namespace flow
