#pragma once
// Clips its subtree to its own rect, for drawing and for pointer hits (scroll viewports).
#include "engine/scene/GameObject.h"

namespace engine {

class RectMask final : public ClonableComponent<RectMask> {
  public:
    RectMask() { SetReceivesFrameCallbacks(false); }
};

}  // namespace engine
