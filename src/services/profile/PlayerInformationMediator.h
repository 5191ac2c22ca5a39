#pragma once
// Drives the profile window: shows it with the controller's data, turns its apply and rename
// clicks into controller calls and relays close.
#include <string>

#include "container/Inject.h"
#include "engine/event/Event.h"
#include "engine/scene/Handle.h"

namespace olm::quillon {
class EngineObjectContainer;
}

namespace engine {
class Localization;
}

namespace services {

class PlayerInformationController;
class PlayerInformationWindow;

class PlayerInformationMediator {
  public:
    QUILLON_INJECT(PlayerInformationMediator, olm::quillon::EngineObjectContainer& engineObjects,
                   PlayerInformationController& playerInformationController,
                   engine::Localization& localization);
    ~PlayerInformationMediator();
    PlayerInformationMediator(const PlayerInformationMediator&) = delete;
    PlayerInformationMediator& operator=(const PlayerInformationMediator&) = delete;

    engine::Event<> OnCloseClicked;

    // Nothing without the window in the registry.
    void Show();
    void Hide();

  private:
    PlayerInformationWindow* Window();
    void Unsubscribe();
    void CloseClicked() { OnCloseClicked.Invoke(); }
    void ApplyClicked(const std::string& avatarName);
    void ApplyFrameClicked(const std::string& frameName);
    void NameChanged(const std::string& name);
    void NameRefused(const char* term, int emeraldsNeeded);

    olm::quillon::EngineObjectContainer& _engineObjects;
    PlayerInformationController& _playerInformationController;
    engine::Localization& _localization;
    engine::Handle<PlayerInformationWindow> _window;
};

}  // namespace services
