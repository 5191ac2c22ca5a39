#pragma once
// The warning banner shown a few seconds before a boss wave or a monster invasion: one banner
// object for each, one of them on at a time.
#include "engine/scene/Handle.h"
#include "ui/CanvasGroupWindow.h"

namespace engine {
class GameObject;
}

namespace battle {

class AttentionMessageWindow final : public CanvasGroupWindow {
  public:
    void SetBanners(engine::GameObject* bossBanner, engine::GameObject* invasionBanner);
    // The boss banner on and the invasion banner off, or the reverse.
    void SetAttention(bool isBoss);

    engine::GameObject* BossBanner() const { return _bossBanner.Get(); }
    engine::GameObject* InvasionBanner() const { return _invasionBanner.Get(); }

  private:
    engine::Handle<engine::GameObject> _bossBanner;
    engine::Handle<engine::GameObject> _invasionBanner;
};

}  // namespace battle
