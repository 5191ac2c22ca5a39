/*
 * Builds the services before the scene and runs each frame as whole fixed steps paid from an
 * accumulator, followed by one variable-rate pass.
 */
#include "engine/core/Engine.h"

namespace engine {

Engine::Engine()
    : _physics(std::make_unique<PhysicsWorld>(*this)),
      _tweens(std::make_unique<TweenService>(*this)),
      _scene(std::make_unique<Scene>("Main", this)) {}

Engine::~Engine() {
    _scene.reset();
}

void Engine::RunFrame(float realDeltaSeconds) {
    _time.BeginFrame(realDeltaSeconds);
    OnFrameBegin.Invoke();

    // A half-microsecond slack keeps 60 Hz frames on a 60 Hz step from drifting a step.
    const double step = _time.FixedDeltaTime();
    _fixedAccumulator += _time.DeltaTime();
    int steps = 0;
    _time.SetInFixedStep(true);
    while (_fixedAccumulator + 5e-7 >= step && steps < _maxFixedSteps) {
        _scene->RunFixedUpdate();
        _physics->Step(static_cast<float>(step));
        _fixedAccumulator -= step;
        ++steps;
    }
    _time.SetInFixedStep(false);
    // Reaching the cap drops the backlog: a 1/3 s frame at 1/60 s steps is worth about 20, runs 8
    // by default and forgets the rest.
    if (steps == _maxFixedSteps) _fixedAccumulator = 0.0;
    // The slack can leave a tiny negative remainder.
    if (_fixedAccumulator < 0.0) _fixedAccumulator = 0.0;

    _scene->RunUpdate();
    _tweens->Update(_time.DeltaTime(), _time.UnscaledDeltaTime());
    _scene->RunLateUpdate();
    _scene->EndFrame();
    OnFrameEnd.Invoke();
    _time.EndFrame();
}

}  // namespace engine
