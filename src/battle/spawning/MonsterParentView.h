#pragma once
// Marks the scene object under which every monster view of a battle is spawned; spawning
// finds it through the engine-object registry and spawns nothing without it.
#include "engine/scene/Component.h"

namespace battle {

class MonsterParentView final : public engine::ClonableComponent<MonsterParentView> {
  public:
    MonsterParentView() { SetReceivesFrameCallbacks(false); }
};

}  // namespace battle
