#include "engine/physics/PhysicsWorld.h"

namespace engine {

void PhysicsWorld::Step(float /*fixedDeltaSeconds*/) { (void)_engine; }

}  // namespace engine
