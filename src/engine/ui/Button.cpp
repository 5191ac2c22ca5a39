/*
 * Sends clicks from Click() and the pointer through Fire(), which tells a single observer shared
 * by all buttons, then the button's own listeners.
 */
#include "engine/ui/Button.h"

namespace engine {
namespace {
Button::ClickObserver* g_clickObserver = nullptr;
}

void Button::SetClickObserver(ClickObserver* observer) {
    g_clickObserver = observer;
}

Button::ClickObserver* Button::CurrentClickObserver() {
    return g_clickObserver;
}

void Button::Click() {
    if (CanBeClicked()) Fire();
}

void Button::Fire() {
    if (g_clickObserver) g_clickObserver->ButtonClicked(*this);
    OnClick.Invoke();
}

}  // namespace engine
