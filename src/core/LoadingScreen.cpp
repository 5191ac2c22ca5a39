/*
 * Forwards to the base show only while _isOpened is false.
 */
#include "core/LoadingScreen.h"

namespace core {

engine::Promise<> LoadingScreen::ShowWithPromise() {
    if (_isOpened) return engine::Promise<>::Resolved();
    return UIWindow::ShowWithPromise();
}

}  // namespace core
