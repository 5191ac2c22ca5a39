#pragma once
// Marks the scene object under which every pickup view of a battle is spawned; the drop
// controller finds it through the engine-object registry and drops nothing without it.
#include "engine/scene/Component.h"

namespace battle {

class DropParentView final : public engine::ClonableComponent<DropParentView> {
  public:
    DropParentView() { SetReceivesFrameCallbacks(false); }
};

}  // namespace battle
