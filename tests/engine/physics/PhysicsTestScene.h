#pragma once
// Shared fixture of the trigger tests: an engine, objects with one volume each, and a
// component that writes every trigger callback it receives into a trace.
#include <gtest/gtest.h>

#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Transform.h"

namespace physics_test {

using Trace = std::vector<std::string>;
using PairSet = std::set<std::pair<engine::InstanceId, engine::InstanceId>>;

// Writes "<own object>+<other object>" on enter and "<own>-<other>" on exit.
class Recorder : public engine::Component {
  public:
    explicit Recorder(Trace& trace) : _trace(trace) { SetReceivesFrameCallbacks(false); }

    std::function<void(engine::Collider&)> onEnter, onExit;

  protected:
    void OnTriggerEnter(engine::Collider& other) override {
        _trace.push_back(GetGameObject().GetName() + "+" + other.GetGameObject().GetName());
        if (onEnter) onEnter(other);
    }
    void OnTriggerExit(engine::Collider& other) override {
        _trace.push_back(GetGameObject().GetName() + "-" + other.GetGameObject().GetName());
        if (onExit) onExit(other);
    }

  private:
    Trace& _trace;
};

// Keeps the (own object, other object) pairs it is in, from the events alone; a repeated
// enter or an exit without enter is a fault.
class PairTracker : public engine::Component {
  public:
    explicit PairTracker(PairSet& pairs) : _pairs(pairs) { SetReceivesFrameCallbacks(false); }

  protected:
    void OnTriggerEnter(engine::Collider& other) override {
        EXPECT_TRUE(_pairs.insert({GetGameObject().GetInstanceID(), other.GetObjectId()}).second);
    }
    void OnTriggerExit(engine::Collider& other) override {
        EXPECT_EQ(_pairs.erase({GetGameObject().GetInstanceID(), other.GetObjectId()}), 1u);
    }

  private:
    PairSet& _pairs;
};

class PhysicsTest : public ::testing::Test {
  protected:
    // Hooks capture the test's locals: drop them before teardown sends its exits.
    void TearDown() override {
        std::vector<Recorder*> recorders;
        for (engine::GameObject* root : GetScene().GetRootGameObjects())
            root->GetComponentsInChildren<Recorder>(recorders, true);
        for (Recorder* r : recorders) r->onEnter = r->onExit = nullptr;
    }

    engine::Scene& GetScene() { return engine.GetScene(); }
    engine::PhysicsWorld& Physics() { return engine.GetPhysics(); }

    engine::GameObject& Object(const std::string& name, engine::Vector3 position) {
        engine::GameObject& go = GetScene().CreateGameObject(name);
        go.GetTransform().SetPosition(position);
        return go;
    }
    engine::SphereCollider& Sphere(const std::string& name, engine::Vector3 position, float radius,
                                   bool record = true) {
        engine::GameObject& go = Object(name, position);
        auto& sphere = go.AddComponent<engine::SphereCollider>(radius);
        sphere.SetIsTrigger(true);
        if (record) go.AddComponent<Recorder>(trace);
        return sphere;
    }
    engine::BoxCollider& Box(const std::string& name, engine::Vector3 position,
                             engine::Vector3 size, bool record = true) {
        engine::GameObject& go = Object(name, position);
        auto& box = go.AddComponent<engine::BoxCollider>(size);
        box.SetIsTrigger(true);
        if (record) go.AddComponent<Recorder>(trace);
        return box;
    }
    static Recorder& RecorderOf(engine::Collider& c) {
        return *c.GetGameObject().GetComponent<Recorder>();
    }
    static void MoveTo(engine::Collider& c, engine::Vector3 p) {
        c.GetGameObject().GetTransform().SetPosition(p);
    }
    // One 60 Hz frame: exactly one fixed step, then frame-end destruction.
    void Frame() { engine.RunFrame(1.0f / 60.0f); }
    Trace TakeTrace() {
        Trace t;
        t.swap(trace);
        return t;
    }

    // Before the engine: the exits sent at teardown still land in them.
    Trace trace;
    PairSet pairs;
    engine::Engine engine;
};

}  // namespace physics_test
