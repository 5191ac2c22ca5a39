#include <gtest/gtest.h>

#include <cmath>

#include "../../frontend/model/CreatureMeshes.h"

namespace {

using battle::MonsterType;
using frontend::CreatureMeshes;
using frontend::MeshBuilder;

// Every body stands on the ground, is about one unit across, lights properly and stays cheap:
// Mesa's software renderer shades every vertex of every monster on the main thread.
TEST(CreatureMeshes, EveryBodyStandsLightsAndStaysCheap) {
    constexpr int VertexBudget = 200;
    for (int t = 0; t < battle::MonsterTypeCount; ++t) {
        MeshBuilder b;
        b.Begin();
        CreatureMeshes::Build(static_cast<MonsterType>(t), b);
        const frontend::MeshSpan span = b.End();
        const auto& v = b.Vertices();
        const auto& idx = b.Indices();
        ASSERT_GT(span.indexCount, 0) << t;
        EXPECT_EQ(span.indexCount % 3, 0) << t;
        EXPECT_LE(static_cast<int>(v.size()), VertexBudget) << t;
        for (auto i : idx) ASSERT_LT(i, v.size()) << t;
        for (const auto& vertex : v) {
            const float l = std::sqrt(vertex.n[0] * vertex.n[0] + vertex.n[1] * vertex.n[1] +
                                      vertex.n[2] * vertex.n[2]);
            ASSERT_NEAR(l, 1.0f, 1e-3f) << t;
            ASSERT_GE(vertex.tint[3], 0.0f);
            ASSERT_LE(vertex.tint[3], 1.0f);
        }
        const auto type = static_cast<MonsterType>(t);
        if (type == MonsterType::Flock || type == MonsterType::FlockHard) {
            EXPECT_LT(b.Min().y, 0.5f) << t << ": fliers hover low";
        } else {
            EXPECT_NEAR(b.Min().y, 0.0f, 0.08f) << t << ": feet on the ground";
        }
        EXPECT_GT(b.Max().y, 0.7f) << t;
        EXPECT_LT(b.Max().y, 1.8f) << t;
        const float width = b.Max().x - b.Min().x, depth = b.Max().z - b.Min().z;
        EXPECT_GT(std::fmax(width, depth), 0.6f) << t;
        EXPECT_LT(std::fmax(width, depth), 2.4f) << t;
    }
}

// The placed primitives: a box turned a quarter about y swaps its width and depth, and its
// normals turn with it.
TEST(CreatureMeshes, PlacedPartsAreSizedTurnedAndMoved) {
    MeshBuilder b;
    b.Begin();
    b.Box({{5, 0, 0}, {2, 1, 0.5f}, engine::Quaternion::AngleAxis(90, engine::Vector3::Up()), {}});
    EXPECT_NEAR(b.Max().x - b.Min().x, 0.5f, 1e-4f);
    EXPECT_NEAR(b.Max().z - b.Min().z, 2.0f, 1e-4f);
    EXPECT_NEAR(b.Min().x, 4.75f, 1e-4f);
    bool facesAlongZ = false;
    for (const auto& v : b.Vertices())
        facesAlongZ |= std::fabs(std::fabs(v.n[2]) - 1) < 1e-4f && v.p[2] > 0.99f;
    EXPECT_TRUE(facesAlongZ) << "the +x face now faces +z";
}

}  // namespace
