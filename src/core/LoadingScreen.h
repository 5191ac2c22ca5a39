#pragma once
// The window shown while a battle is being built. Showing it again while it is open resolves
// at once, so a caller can always wait for it.
#include "core/UIWindow.h"

namespace core {

class LoadingScreen : public engine::ClonableComponent<LoadingScreen, UIWindow> {
  public:
    bool IsOpened() const { return _isOpened; }
    engine::Promise<> ShowWithPromise() override;

  protected:
    void Initialize() override { _isOpened = true; }
    void OnDispose() override { _isOpened = false; }

  private:
    bool _isOpened = false;
};

}  // namespace core
