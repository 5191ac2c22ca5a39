/*
 * Runs a crowd of randomly moving, multiplying and vanishing objects for many frames and reduces
 * the final scene to one hash. Equal seeds must give equal hashes, and one hash is pinned as a
 * constant. The walkers draw from the engine's global random generator, so the order in which they
 * update decides which numbers each one gets, and any change of order spreads through the whole
 * run.
 */
#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/HeadlessDriver.h"
#include "engine/random/Random.h"
#include "engine/scene/GameObject.h"

namespace {

using engine::Vector3;

// Wanders toward random points; now and then spawns a child walker or destroys itself.
class Walker : public engine::ClonableComponent<Walker> {
  public:
    static inline int population = 0;

  protected:
    void OnEnable() override { ++population; }
    void OnDisable() override { --population; }
    void Update() override {
        engine::Transform& t = GetTransform();
        // A squared distance below 0.25 means within 0.5 units of the goal.
        if ((t.Position() - _goal).SqrMagnitude() < 0.25f)
            _goal = engine::Random::InsideUnitSphere() * 20.0f;
        float dt = GetScene().GetEngine().GetTime().DeltaTime();
        t.SetPosition(Vector3::MoveTowards(t.Position(), _goal, 3.0f * dt));
        // Drawn in every update, whatever the population, so the limits below do not shift the
        // sequence by themselves.
        float roll = engine::Random::Value();
        if (roll < 0.002f && population < 400) {
            GetScene().Instantiate(GetGameObject(), t.Position(), engine::Quaternion::Identity());
        } else if (roll > 0.9985f && population > 20) {
            GetScene().Destroy(GetGameObject());
        }
    }

  private:
    Vector3 _goal;
};

std::uint64_t Mix(std::uint64_t h, std::uint32_t v) {
    // The multiply after each xor makes the result depend on the order of the values, not just on
    // their set.
    return (h ^ v) * 1099511628211ull;
}

std::uint64_t RunScriptedScene(std::uint64_t seed, int frames) {
    // Seeded before the start positions are drawn; the static population must also start from zero
    // in each run.
    engine::Random::InitState(seed);
    Walker::population = 0;
    engine::Engine engine;
    for (int i = 0; i < 50; ++i) {
        auto& go = engine.GetScene().CreateGameObject("walker");
        go.GetTransform().SetPosition(engine::Random::InsideUnitSphere() * 10.0f);
        go.AddComponent<Walker>();
    }
    engine.GetTime().SetTimeScale(1.0f);
    engine::HeadlessDriver(engine).Run(frames);
    std::uint64_t h = 14695981039346656037ull;
    for (engine::GameObject* go : engine.GetScene().GetRootGameObjects()) {
        Vector3 p = go->GetTransform().Position();
        // Hashes the raw float bits, so a difference in the last bit of one coordinate already
        // counts.
        h = Mix(Mix(Mix(h, std::bit_cast<std::uint32_t>(p.x)), std::bit_cast<std::uint32_t>(p.y)),
                std::bit_cast<std::uint32_t>(p.z));
    }
    return Mix(h, static_cast<std::uint32_t>(engine.GetScene().ObjectCount()));
}

TEST(Determinism, SameSeedSameSceneAfterTenThousandFrames) {
    std::uint64_t a = RunScriptedScene(7, 10000);
    std::uint64_t b = RunScriptedScene(7, 10000);
    EXPECT_EQ(a, b);
    // Another seed must differ, or a hash that ignores the scene would pass too.
    EXPECT_NE(a, RunScriptedScene(8, 10000));
}

// The golden value pins the whole frame pipeline: a change in callback order, time stepping,
// random draws or transform maths shows up here. Update it only for an intended change.
TEST(Determinism, GoldenHash) {
    EXPECT_EQ(RunScriptedScene(7, 10000), 5808272744515737228ull);
}

}  // namespace
