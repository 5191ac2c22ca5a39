#pragma once
// The one caller of the protected trigger callbacks of components; PhysicsWorld sends every
// contact event through it.
#include "engine/scene/Component.h"

namespace engine {

class TriggerDispatch {
  public:
    static void Enter(Component& target, Collider& other) { target.OnTriggerEnter(other); }
    static void Exit(Component& target, Collider& other) { target.OnTriggerExit(other); }
};

}  // namespace engine
