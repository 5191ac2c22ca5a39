#pragma once
// Marks the grass template that a chunk shows while the hero stands in it; it has no behaviour.
#include "engine/scene/Component.h"

namespace battle {

class GrassForChunk final : public engine::ClonableComponent<GrassForChunk> {
  public:
    GrassForChunk() { SetReceivesFrameCallbacks(false); }
};

}  // namespace battle
