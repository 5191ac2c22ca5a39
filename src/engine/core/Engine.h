#pragma once
// One running game: the scene, the clock and the engine services, advanced one frame at a
// time by a driver (the window's real frames, or the headless fixed-rate driver).
// Frame order: fixed steps (FixedUpdate, then trigger contacts), Start, Update, tweens and
// delayed calls, LateUpdate, end-of-frame destruction.
#include <memory>

#include "engine/core/Time.h"
#include "engine/event/Event.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenService.h"

namespace engine {

class Engine {
  public:
    Engine();
    ~Engine();
    Engine(const Engine&) = delete;
    Engine& operator=(const Engine&) = delete;

    Scene& GetScene() { return *_scene; }
    Time& GetTime() { return _time; }
    const Time& GetTime() const { return _time; }
    PhysicsWorld& GetPhysics() { return *_physics; }
    TweenService& GetTweens() { return *_tweens; }

    // Advances one frame of the given real duration (seconds).
    void RunFrame(float realDeltaSeconds);
    // At most this many fixed steps per frame; the rest of a long frame is dropped.
    void SetMaxFixedStepsPerFrame(int steps) { _maxFixedSteps = steps > 0 ? steps : 1; }
    // Seconds toward the next fixed step: carried from frame to frame, so a replayed battle
    // starts from the recorded value.
    double FixedAccumulator() const { return _fixedAccumulator; }
    void SetFixedAccumulator(double seconds) { _fixedAccumulator = seconds; }

    // For code that is not a component (the frontend, tools).
    Event<> OnFrameBegin;
    Event<> OnFrameEnd;

  private:
    Time _time;
    double _fixedAccumulator = 0.0;
    int _maxFixedSteps = 8;
    std::unique_ptr<PhysicsWorld> _physics;
    std::unique_ptr<TweenService> _tweens;
    // Last member: the scene's objects unregister from the services above as they go.
    std::unique_ptr<Scene> _scene;
};

}  // namespace engine
