#include <algorithm>
#include <vector>

#include "PhysicsTestScene.h"
#include "engine/math/Quaternion.h"

namespace {

using physics_test::PhysicsTest;
using physics_test::Trace;

// One ancestor of the box, outermost first.
struct Level {
    engine::Vector3 position;
    float yawDegrees = 0.0f;
    float scale = 1.0f;
};

struct NestedBoxCase {
    const char* name;
    std::vector<Level> ancestors;
    engine::Vector3 boxLocal;
    engine::Vector3 touching;  // a small probe there meets the box...
    engine::Vector3 clear;     // ...and one there does not
};

// A 4 x 2 x 2 box (half sizes 2, 1, 1) deep in a hierarchy lands, turns and scales where its
// ancestors put it: chains that only translate (read without the walk, up to a few levels),
// deeper ones, and ancestors that turn or scale.
class NestedBox : public PhysicsTest, public ::testing::WithParamInterface<NestedBoxCase> {};

TEST_P(NestedBox, MeetsWhatItsWorldPoseReaches) {
    const NestedBoxCase& c = GetParam();
    engine::Transform* parent = nullptr;
    for (const Level& level : c.ancestors) {
        engine::GameObject& go = GetScene().CreateGameObject("level");
        engine::Transform& t = go.GetTransform();
        if (parent) t.SetParent(parent, false);
        t.SetLocalPosition(level.position);
        t.SetLocalRotation(engine::Quaternion::Euler(0, level.yawDegrees, 0));
        t.SetLocalScale({level.scale, level.scale, level.scale});
        parent = &t;
    }
    auto& box = Box("box", {0, 0, 0}, {4, 2, 2});
    engine::Transform& t = box.GetGameObject().GetTransform();
    t.SetParent(parent, false);
    t.SetLocalPosition(c.boxLocal);
    Sphere("near", c.touching, 0.1f);
    Sphere("far", c.clear, 0.1f);
    for (int frame = 0; frame < 2; ++frame) {  // the first step bounds the grid, the next reuses it
        Frame();
        Trace seen = TakeTrace();
        std::sort(seen.begin(), seen.end());
        EXPECT_EQ(seen, frame == 0 ? (Trace{"box+near", "near+box"}) : Trace{}) << c.name;
    }
}

INSTANTIATE_TEST_SUITE_P(
    Physics, NestedBox,
    ::testing::Values(
        NestedBoxCase{"two translations",
                      {{{10, 0, 0}}, {{0, 0, 5}}},
                      {1, 0, 0},
                      {13.05f, 0, 5},
                      {11, 0, 6.15f}},
        NestedBoxCase{
            "six translations",
            {{{1, 0, 0}}, {{1, 0, 0}}, {{1, 0, 0}}, {{1, 0, 0}}, {{1, 0, 0}}, {{1, 0, 0}}},
            {0, 0, 0},
            {8.05f, 0, 0},
            {6, 0, 1.15f}},
        NestedBoxCase{"a turned ancestor",
                      {{{10, 0, 0}}, {{0, 0, 0}, 90.0f}},
                      {0, 0, 0},
                      {10, 0, 2.05f},
                      {11.15f, 0, 0}},
        NestedBoxCase{"a scaled ancestor",
                      {{{10, 0, 0}}, {{0, 0, 0}, 0.0f, 2.0f}},
                      {1, 0, 0},
                      {16.05f, 0, 0},
                      {16.25f, 0, 0}}),
    [](const auto& param) {
        std::string name = param.param.name;
        std::replace(name.begin(), name.end(), ' ', '_');
        std::replace(name.begin(), name.end(), ',', '_');
        return name;
    });

}  // namespace
