#pragma once
// Trigger volumes and their contacts. (Placeholder: being built.)
namespace engine {

class Engine;

class PhysicsWorld {
public:
    explicit PhysicsWorld(Engine& engine) : _engine(engine) {}
    // One fixed step: read collider poses, find overlaps, send enter/exit events.
    void Step(float fixedDeltaSeconds);

private:
    Engine& _engine;
};

}  // namespace engine
