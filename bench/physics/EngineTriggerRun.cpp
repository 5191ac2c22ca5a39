/*
 * Plays the scenario inside the real engine and times the physics step from within the frame. The
 * constructor builds the scene once; after that component callbacks do the work. StepStopwatch
 * stamps the start in FixedUpdate, ScenarioClock closes the measurement in Update and moves the
 * shared scenario on, and the walkers and movers copy the new numbers into transforms, while
 * ContactCounter tallies the trigger callbacks. The timing relies on callbacks running in creation
 * order, and the components hold references into the run object, so its fields must outlive the
 * engine.
 */
#include "physics/EngineTriggerRun.h"

#include <chrono>

#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace bench {
namespace {

double NowMs() {
    using Clock = std::chrono::steady_clock;
    return std::chrono::duration<double, std::milli>(Clock::now().time_since_epoch()).count();
}

// Moves the hero-side volumes' poses on by one frame; its Update runs before every mover, and
// first after the fixed step, so it also ends the step's stopwatch.
class ScenarioClock final : public engine::Component {
  public:
    ScenarioClock(TriggerScenario& scenario, const double& stepStart, double& stepMs)
        : _scenario(scenario), _stepStart(stepStart), _stepMs(stepMs) {}

  protected:
    // The step of this frame is already over here, so poses set now are tested by the next one.
    // The reading needs a fixed update in the same frame, since otherwise the start stamp is an
    // older one.
    void Update() override {
        _stepMs = NowMs() - _stepStart;
        _scenario.AdvanceVolumes();
    }

  private:
    TriggerScenario& _scenario;
    const double& _stepStart;
    double& _stepMs;
};

// Created last, so its FixedUpdate is the last one before PhysicsWorld::Step.
class StepStopwatch final : public engine::Component {
  public:
    explicit StepStopwatch(double& stepStart) : _stepStart(stepStart) {}

  protected:
    void FixedUpdate() override { _stepStart = NowMs(); }

  private:
    double& _stepStart;
};

class MonsterWalker final : public engine::Component {
  public:
    MonsterWalker(TriggerScenario& scenario, int index) : _scenario(scenario), _index(index) {}

  protected:
    // Kept as a game component would: the lookup is an out-of-line call per monster per frame.
    void Awake() override { _transform = &GetTransform(); }
    // Step first, then read: the transform must get this frame's position. A respawn is a plain
    // jump, which ends the old contacts at the next step.
    void Update() override {
        _scenario.StepMonster(_index);
        _transform->SetLocalPosition({_scenario.MonsterX(_index), 0, _scenario.MonsterZ(_index)});
    }

  private:
    TriggerScenario& _scenario;
    int _index;
    engine::Transform* _transform = nullptr;
};

class VolumeMover final : public engine::Component {
  public:
    VolumeMover(TriggerScenario& scenario, int volume) : _scenario(scenario), _volume(volume) {}

  protected:
    void Update() override {
        GetTransform().SetLocalPosition(
            {_scenario.VolumeX(_volume), 0, _scenario.VolumeZ(_volume)});
    }

  private:
    TriggerScenario& _scenario;
    int _volume;
};

// Sits on the hero-side volumes only, so every pair is counted once.
class ContactCounter final : public engine::Component {
  public:
    explicit ContactCounter(TriggerCounts& counts) : _counts(counts) {
        SetReceivesFrameCallbacks(false);
    }

  protected:
    void OnTriggerEnter(engine::Collider&) override { ++_counts.enters; }
    void OnTriggerExit(engine::Collider&) override { ++_counts.exits; }

  private:
    TriggerCounts& _counts;
};

}  // namespace

EngineTriggerRun::EngineTriggerRun(int monsters, std::uint64_t seed) : _scenario(monsters, seed) {
    engine::PhysicsWorld& physics = _engine.GetPhysics();
    const int layers[] = {TriggerScenario::kMonster, TriggerScenario::kHero,
                          TriggerScenario::kProjectile};
    // Both orders of a pair are written, nine calls in all; LayersMeet is symmetric, so the second
    // write repeats the first. Monster-hero and monster-projectile are the two pairs that report.
    for (int a : layers)
        for (int b : layers) physics.SetLayerCollision(a, b, TriggerScenario::LayersMeet(a, b));

    engine::Scene& scene = _engine.GetScene();
    scene.CreateGameObject("Clock").AddComponent<ScenarioClock>(_scenario, _stepStart, _stepMs);
    // The volumes hang below this object, so their local positions match the scenario's only while
    // it stays unmoved at the origin.
    engine::GameObject& hero = scene.CreateGameObject("Hero");
    for (int v = 0; v < TriggerScenario::kVolumes; ++v) {
        engine::GameObject& go = scene.CreateGameObject("Volume", &hero.GetTransform());
        go.SetLayer(TriggerScenario::VolumeLayer(v));
        go.GetTransform().SetLocalPosition({_scenario.VolumeX(v), 0, _scenario.VolumeZ(v)});
        go.AddComponent<engine::SphereCollider>(TriggerScenario::VolumeRadius(v))
            .SetIsTrigger(true);
        go.AddComponent<ContactCounter>(_counts);
        // Volumes 0 to 3 stay at the origin and need no mover.
        if (TriggerScenario::VolumeMoves(v)) go.AddComponent<VolumeMover>(_scenario, v);
    }
    for (int i = 0; i < monsters; ++i) {
        engine::GameObject& go = scene.CreateGameObject("Monster");
        go.SetLayer(TriggerScenario::kMonster);
        go.GetTransform().SetLocalPosition({_scenario.MonsterX(i), 0, _scenario.MonsterZ(i)});
        go.AddComponent<engine::SphereCollider>(TriggerScenario::kMonsterRadius).SetIsTrigger(true);
        go.AddComponent<MonsterWalker>(_scenario, i);
    }
    scene.CreateGameObject("Stopwatch").AddComponent<StepStopwatch>(_stepStart);
}

}  // namespace bench
