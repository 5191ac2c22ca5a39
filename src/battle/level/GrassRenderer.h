#pragma once
// The level's grass as the renderer draws it; the low-quality switch turns its shadows off.
#include "engine/scene/Component.h"

namespace battle {

class GrassRenderer final : public engine::ClonableComponent<GrassRenderer> {
  public:
    GrassRenderer() { SetReceivesFrameCallbacks(false); }

    bool CastShadows() const { return _castShadows; }
    void SetCastShadows(bool castShadows) { _castShadows = castShadows; }

  private:
    bool _castShadows = true;
};

}  // namespace battle
