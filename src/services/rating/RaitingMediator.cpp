/*
 * Finds the window on each Show and keeps a handle to it, so that Hide and the destructor act on
 * the same window and do nothing when it is gone.
 */
#include "services/rating/RaitingMediator.h"

#include "container/EngineObjectContainer.h"
#include "services/rating/RaitingWindow.h"

namespace services {

RaitingMediator::~RaitingMediator() {
    if (RaitingWindow* window = _window.Get())
        window->OnCloseClicked.Remove<&RaitingMediator::CloseClicked>(this);
}

void RaitingMediator::Show() {
    RaitingWindow* window = nullptr;
    if (!_engineObjects.TryGetObject(window)) return;
    _window = window;
    window->Show();
    // Show may be called twice without a Hide between; removing first keeps one relay per click.
    window->OnCloseClicked.Remove<&RaitingMediator::CloseClicked>(this);
    window->OnCloseClicked.Add<&RaitingMediator::CloseClicked>(this);
}

void RaitingMediator::Hide() {
    RaitingWindow* window = _window.Get();
    if (!window) return;
    window->OnCloseClicked.Remove<&RaitingMediator::CloseClicked>(this);
    window->Hide();
}

}  // namespace services
