/*
 * Pairs each show and hide of the base window with a switch of the CanvasGroup. The last request
 * is kept in _isShown, so a hide that finishes late can tell whether it still applies.
 */
#include "ui/CanvasGroupWindow.h"

#include "engine/scene/GameObject.h"
#include "engine/scene/Handle.h"
#include "engine/ui/CanvasGroup.h"

namespace battle {

void CanvasGroupWindow::SetVisible(bool visible) {
    // An object without a CanvasGroup is left as it is, though _isShown still follows the
    // requests.
    if (auto* group = GetGameObject().GetComponent<engine::CanvasGroup>()) {
        group->SetAlpha(visible ? 1.0f : 0.0f);
        group->SetBlocksRaycasts(visible);
    }
}

void CanvasGroupWindow::Show() {
    _isShown = true;
    SetVisible(true);
    UIWindow::Show();
}

void CanvasGroupWindow::Hide() {
    _isShown = false;
    UIWindow::Hide();
    SetVisible(false);
}

engine::Promise<> CanvasGroupWindow::ShowWithPromise() {
    _isShown = true;
    SetVisible(true);
    return UIWindow::ShowWithPromise();
}

engine::Promise<> CanvasGroupWindow::HideWithPromise() {
    _isShown = false;
    engine::Promise<> hidden = UIWindow::HideWithPromise();
    // The callback can outlive the window, so it captures a handle and tests it, not a bare this.
    engine::Handle<CanvasGroupWindow> self(this);
    // A show during the hide animation keeps the window visible.
    hidden.Then([self] {
        if (CanvasGroupWindow* window = self.Get(); window && !window->_isShown)
            window->SetVisible(false);
    });
    return hidden;
}

}  // namespace battle
