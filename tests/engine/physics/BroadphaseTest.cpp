#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <random>
#include <vector>

#include "PhysicsTestScene.h"

namespace physics_test {
namespace {

using engine::Vector3;
struct Volume {
    engine::Collider* collider;
    float radius;  // sphere radius, or 0 for an axis-aligned box of half size `half`
    Vector3 half;
};

// Reference geometry, written independently of the engine's narrowphase.
bool Overlaps(const Volume& a, Vector3 pa, const Volume& b, Vector3 pb) {
    if (a.radius > 0 && b.radius > 0)
        return (pa - pb).SqrMagnitude() <= std::pow(a.radius + b.radius, 2.0f);
    if (a.radius == 0 && b.radius == 0) {
        Vector3 d = pa - pb;
        return std::fabs(d.x) <= a.half.x + b.half.x && std::fabs(d.y) <= a.half.y + b.half.y &&
               std::fabs(d.z) <= a.half.z + b.half.z;
    }
    const Volume& box = a.radius == 0 ? a : b;
    Vector3 pbox = a.radius == 0 ? pa : pb, ps = a.radius == 0 ? pb : pa;
    float r = a.radius == 0 ? b.radius : a.radius;
    Vector3 d = ps - pbox;
    Vector3 q{std::max(0.0f, std::fabs(d.x) - box.half.x),
              std::max(0.0f, std::fabs(d.y) - box.half.y),
              std::max(0.0f, std::fabs(d.z) - box.half.z)};
    return q.SqrMagnitude() <= r * r;
}

class GridSizes : public PhysicsTest, public ::testing::WithParamInterface<float> {
  protected:
    Volume& Add(float radius, Vector3 half) {
        std::string name = "v" + std::to_string(volumes.size());
        engine::Collider* c;
        if (radius > 0) {
            c = &Sphere(name, {}, radius, false);
        } else {
            c = &Box(name, {}, half * 2.0f, false);
        }
        c->GetGameObject().AddComponent<PairTracker>(events);
        volumes.push_back({c, radius, half});
        return volumes.back();
    }
    PairSet Reference() const {
        PairSet expected;
        for (size_t i = 0; i < volumes.size(); ++i) {
            for (size_t j = i + 1; j < volumes.size(); ++j) {
                const Volume &a = volumes[i], &b = volumes[j];
                if (!Overlaps(a, a.collider->GetTransform().Position(), b,
                              b.collider->GetTransform().Position()))
                    continue;
                expected.insert({a.collider->GetObjectId(), b.collider->GetObjectId()});
                expected.insert({b.collider->GetObjectId(), a.collider->GetObjectId()});
            }
        }
        return expected;
    }

    std::vector<Volume> volumes;
    PairSet& events = pairs;
};

TEST_P(GridSizes, MovingVolumesReportExactlyTheOverlappingPairs) {
    Physics().SetCellSize(GetParam());
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> coord(-20, 20), step(-0.7f, 0.7f), unit(0, 1);
    // Mostly monster-sized spheres, some bigger than any sensible cell, a few boxes, and two
    // strays far out that would blow up a naive grid.
    for (int i = 0; i < 260; ++i) Add(i % 3 == 0 ? 0.3f : 0.45f, {});
    for (float r : {1.2f, 2.5f, 6.0f, 11.0f}) Add(r, {});
    for (int i = 0; i < 12; ++i) Add(0, {0.4f + 0.3f * float(i % 4), 1.0f, 0.5f + float(i % 3)});
    for (auto& v : volumes)
        v.collider->GetTransform().SetPosition({coord(rng), step(rng), coord(rng)});
    volumes[0].collider->GetTransform().SetPosition({5000, 0, -7000});
    volumes[1].collider->GetTransform().SetPosition({-9000, 0, 3000});

    Vector3 centre;
    for (int frame = 0; frame < 40; ++frame) {
        Frame();
        ASSERT_EQ(events, Reference()) << "frame " << frame;
        // Every tenth frame the whole crowd moves far off, out of the grid laid last step.
        const Vector3 shift = frame % 10 == 9 ? Vector3{700, 0, -400} : Vector3{};
        centre += shift;
        for (size_t i = 2; i < volumes.size(); ++i) {
            engine::Transform& t = volumes[i].collider->GetTransform();
            // Walk across cell borders; now and then jump across the map.
            Vector3 p = unit(rng) < 0.05f ? centre + Vector3{coord(rng), 0, coord(rng)}
                                          : t.Position() + shift + Vector3{step(rng), 0, step(rng)};
            t.SetPosition(p);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Physics, GridSizes, ::testing::Values(0.0f, 0.25f, 1.0f, 3.0f, 60.0f),
                         [](const auto& p) {
                             return p.param == 0.0f ? std::string("Auto")
                                                    : "Cell" + std::to_string(int(p.param * 100));
                         });

// A crowd of one layer that never meets itself (monsters) is looked up against the rest
// rather than placed in the grid; the pairs must be the same as a brute-force check's, also
// when the crowd stops being one (it starts meeting itself) and when nothing else is small.
class Crowd : public GridSizes {
  protected:
    static constexpr int kCrowd = 5, kOthers = 6, kAside = 7;
    Volume& AddOn(int layer, float radius, Vector3 half = {}) {
        Volume& v = Add(radius, half);
        v.collider->GetGameObject().SetLayer(layer);
        return v;
    }
    PairSet Reference() {
        PairSet expected;
        for (size_t i = 0; i < volumes.size(); ++i) {
            for (size_t j = i + 1; j < volumes.size(); ++j) {
                const Volume &a = volumes[i], &b = volumes[j];
                const int la = a.collider->GetGameObject().GetLayer();
                const int lb = b.collider->GetGameObject().GetLayer();
                if (!a.collider->GetGameObject().ActiveInHierarchy() ||
                    !b.collider->GetGameObject().ActiveInHierarchy() ||
                    !engine.GetPhysics().GetLayerCollision(la, lb) ||
                    !Overlaps(a, a.collider->GetTransform().Position(), b,
                              b.collider->GetTransform().Position()))
                    continue;
                expected.insert({a.collider->GetObjectId(), b.collider->GetObjectId()});
                expected.insert({b.collider->GetObjectId(), a.collider->GetObjectId()});
            }
        }
        return expected;
    }
};

TEST_F(Crowd, LookedUpCrowdMeetsExactlyWhatOverlapsIt) {
    engine::PhysicsWorld& physics = Physics();
    physics.SetLayerCollision(kCrowd, kCrowd, false);
    physics.SetLayerCollision(kAside, kCrowd, false);
    std::mt19937 rng(11);
    std::uniform_real_distribution<float> coord(-25, 25), step(-0.6f, 0.6f), unit(0, 1);
    for (int i = 0; i < 900; ++i) AddOn(kCrowd, i % 4 == 0 ? 0.3f : 0.45f);
    AddOn(kCrowd, 3.0f);  // too wide for a cell: a large volume of the crowd's layer
    std::vector<size_t> others;
    for (int i = 0; i < 20; ++i) others.push_back(volumes.size()), AddOn(kOthers, 0.2f);
    others.push_back(volumes.size()), AddOn(kOthers, 0, {0.4f, 1.0f, 0.3f});
    for (float r : {2.0f, 5.0f, 9.0f}) AddOn(kOthers, r);
    for (float r : {4.0f, 7.0f}) AddOn(kAside, r);
    for (auto& v : volumes)
        v.collider->GetTransform().SetPosition({coord(rng), step(rng), coord(rng)});

    for (int frame = 0; frame < 45; ++frame) {
        if (frame == 15) physics.SetLayerCollision(kCrowd, kCrowd, true);  // no crowd any more
        if (frame == 25) physics.SetLayerCollision(kCrowd, kCrowd, false);
        if (frame == 32) {  // nothing small but the crowd: only large volumes to meet
            for (size_t i : others) {
                engine::GameObject& gone = volumes[i].collider->GetGameObject();
                gone.SetActive(false);
                // A leaver hears no exits of its own: forget what it kept.
                std::erase_if(events,
                              [&](const auto& e) { return e.first == gone.GetInstanceID(); });
            }
        }
        Frame();
        ASSERT_EQ(events, Reference()) << "frame " << frame;
        for (auto& v : volumes) {
            engine::Transform& t = v.collider->GetTransform();
            // Walk across cell borders; now and then jump far out of the grid and back.
            const float jump = unit(rng);
            t.SetPosition(jump < 0.02f   ? Vector3{coord(rng) * 40, 0, coord(rng) * 40}
                          : jump < 0.06f ? Vector3{coord(rng), 0, coord(rng)}
                                         : t.Position() + Vector3{step(rng), 0, step(rng)});
        }
    }
}

TEST_F(PhysicsTest, BigSphereOverlapsEveryLatticePointInReach) {
    PairSet& events = pairs;
    auto& big = Sphere("big", {0, 0, 0}, 10.0f, false);
    big.GetGameObject().AddComponent<PairTracker>(events);
    std::vector<Vector3> points;
    for (int x = -20; x <= 20; ++x)
        for (int z = -20; z <= 20; ++z) {
            Sphere("p", {float(x), 0, float(z)}, 0.4f, false);
            points.push_back({float(x), 0, float(z)});
        }
    auto expected = [&](Vector3 centre) {
        return std::count_if(points.begin(), points.end(), [&](Vector3 p) {
            return (p - centre).SqrMagnitude() <= 10.4f * 10.4f;
        });
    };
    Frame();
    EXPECT_EQ(static_cast<long>(events.size()), expected({0, 0, 0}));
    MoveTo(big, {6.5f, 0, -3.25f});
    Frame();
    EXPECT_EQ(static_cast<long>(events.size()), expected({6.5f, 0, -3.25f}));
    EXPECT_EQ(Physics().TouchingCount(), expected({6.5f, 0, -3.25f}));
}

TEST_F(PhysicsTest, VolumesThatLeaveTheGridTogetherStillMeet) {
    // The grid is laid over where the small volumes were one step earlier; here a small and a
    // large volume both jump far beyond it in one step.
    std::vector<engine::SphereCollider*> crowd;
    for (int i = 0; i < 50; ++i)
        crowd.push_back(&Sphere("m", {float(i % 10), 0, float(i / 10)}, 0.4f, false));
    auto& big = Sphere("big", {-30, 0, 0}, 5.0f, false);
    Frame();
    for (Vector3 far : {Vector3{1000, 0, 1000}, Vector3{-800, 0, 5}, Vector3{3, 0, -900}}) {
        MoveTo(big, far);
        MoveTo(*crowd[7], far + Vector3{5.2f, 0, 0});
        MoveTo(*crowd[8], far + Vector3{-2, 0, 1});
        Frame();
        EXPECT_TRUE(Physics().IsTouching(big, *crowd[7])) << far.x;
        EXPECT_TRUE(Physics().IsTouching(big, *crowd[8])) << far.x;
        EXPECT_TRUE(Physics().IsTouching(*crowd[7], *crowd[8]) == false);
    }
}

TEST_F(PhysicsTest, UnloadingTheSceneEndsEveryPair) {
    PairSet& events = pairs;
    auto& keep = Sphere("keep", {0, 0, 0}, 100.0f, false);
    keep.GetGameObject().AddComponent<PairTracker>(events);
    engine::Scene& scene = GetScene();
    scene.DontDestroyOnLoad(keep.GetGameObject());
    for (int i = 0; i < 3000; ++i)
        Sphere("m", {float(i % 60), 0, float(i / 60) * 0.5f}, 0.4f, false);
    Frame();
    EXPECT_EQ(events.size(), 3000u);
    EXPECT_GT(Physics().TouchingCount(), 3000);  // the rows overlap each other too
    scene.Unload();
    EXPECT_TRUE(events.empty());
    EXPECT_EQ(Physics().TouchingCount(), 0);
    EXPECT_EQ(Physics().ColliderCount(), 1);
}

}  // namespace
}  // namespace physics_test
