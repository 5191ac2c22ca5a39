/*
 * Connects the profile window's events to the controller for as long as the window is shown. Show
 * finds the window, fills it from the controller and attaches the handlers; Hide and the
 * destructor detach them again. Avatar, frame and name requests go straight to the controller,
 * closing is passed on through this class's own event, and refused names become a translated
 * notice.
 */
#include "services/profile/PlayerInformationMediator.h"

#include "container/EngineObjectContainer.h"
#include "engine/localization/Localization.h"
#include "services/profile/PlayerInformationController.h"
#include "services/profile/PlayerInformationWindow.h"
#include "ui/RefusalNotice.h"

namespace services {

PlayerInformationMediator::PlayerInformationMediator(
    olm::quillon::EngineObjectContainer& engineObjects,
    PlayerInformationController& playerInformationController, engine::Localization& localization)
    : _engineObjects(engineObjects),
      _playerInformationController(playerInformationController),
      _localization(localization) {}

// The window's events hold a pointer to this object, so it must be removed from them before it
// goes away.
PlayerInformationMediator::~PlayerInformationMediator() {
    Unsubscribe();
}

// The registry is asked only while the handle is empty, so a window that was replaced is looked up
// again. Returns null when none is registered.
PlayerInformationWindow* PlayerInformationMediator::Window() {
    if (PlayerInformationWindow* window = _window.Get()) return window;
    PlayerInformationWindow* found = nullptr;
    if (_engineObjects.TryGetObject(found)) _window = found;
    return found;
}

void PlayerInformationMediator::Show() {
    PlayerInformationWindow* window = Window();
    if (window == nullptr) return;
    window->Show();
    // Comes after Show because it marks the current choice on the list elements, which must exist
    // by then.
    window->SetPlayerInfo(_playerInformationController);
    // Each handler is removed before it is added, so calling Show twice without Hide still leaves
    // one subscription per event.
    window->OnCloseClicked.Remove<&PlayerInformationMediator::CloseClicked>(this);
    window->OnCloseClicked.Add<&PlayerInformationMediator::CloseClicked>(this);
    window->OnApplyClicked.Remove<&PlayerInformationMediator::ApplyClicked>(this);
    window->OnApplyClicked.Add<&PlayerInformationMediator::ApplyClicked>(this);
    window->OnApplyFrameClicked.Remove<&PlayerInformationMediator::ApplyFrameClicked>(this);
    window->OnApplyFrameClicked.Add<&PlayerInformationMediator::ApplyFrameClicked>(this);
    window->OnNameChanged.Remove<&PlayerInformationMediator::NameChanged>(this);
    window->OnNameChanged.Add<&PlayerInformationMediator::NameChanged>(this);
    window->OnNameRefused.Remove<&PlayerInformationMediator::NameRefused>(this);
    window->OnNameRefused.Add<&PlayerInformationMediator::NameRefused>(this);
}

// Uses the cached handle and not Window(), since a window never shown by this object needs no
// hiding. Detaching first keeps events raised while hiding from reaching the handlers.
void PlayerInformationMediator::Hide() {
    Unsubscribe();
    if (PlayerInformationWindow* window = _window.Get()) window->Hide();
}

void PlayerInformationMediator::Unsubscribe() {
    PlayerInformationWindow* window = _window.Get();
    if (window == nullptr) return;
    window->OnCloseClicked.Remove<&PlayerInformationMediator::CloseClicked>(this);
    window->OnApplyClicked.Remove<&PlayerInformationMediator::ApplyClicked>(this);
    window->OnApplyFrameClicked.Remove<&PlayerInformationMediator::ApplyFrameClicked>(this);
    window->OnNameChanged.Remove<&PlayerInformationMediator::NameChanged>(this);
    window->OnNameRefused.Remove<&PlayerInformationMediator::NameRefused>(this);
}

void PlayerInformationMediator::ApplyClicked(const std::string& avatarName) {
    _playerInformationController.SetAvatar(avatarName);
}

void PlayerInformationMediator::ApplyFrameClicked(const std::string& frameName) {
    _playerInformationController.SetFrame(frameName);
}

void PlayerInformationMediator::NameChanged(const std::string& name) {
    // The window reads the controller's name right after raising this event, so the call has to
    // finish here and not be deferred.
    _playerInformationController.SetPlayerName(name);
}

void PlayerInformationMediator::NameRefused(const char* term, int emeraldsNeeded) {
    battle::RefusalNotice* notice = nullptr;
    if (!_engineObjects.TryGetObject(notice)) return;
    // A negative amount means the refusal has no price to show. The window sends -1 for a broken
    // name rule and the price, such as 100, for too few emeralds.
    notice->Say(emeraldsNeeded >= 0
                    ? battle::RefusalNotice::Needed(_localization, term, emeraldsNeeded)
                    : _localization.Translate(term));
}

}  // namespace services
