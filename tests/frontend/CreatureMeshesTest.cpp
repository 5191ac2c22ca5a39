#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <utility>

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

// Every triangle is wound counter-clockwise seen from outside (its winding agrees with its
// vertices' normals) and has an area: the renderer culls the crowd's back faces, so one
// triangle wound the wrong way is a hole in a monster, and a flat one is vertex work for nothing.
TEST(CreatureMeshes, TrianglesFaceOutwardAndHaveArea) {
    auto check = [](const MeshBuilder& b, const std::string& what) {
        const auto& v = b.Vertices();
        const auto& idx = b.Indices();
        for (size_t i = 0; i + 2 < idx.size(); i += 3) {
            const engine::Vector3 p[3] = {
                {v[idx[i]].p[0], v[idx[i]].p[1], v[idx[i]].p[2]},
                {v[idx[i + 1]].p[0], v[idx[i + 1]].p[1], v[idx[i + 1]].p[2]},
                {v[idx[i + 2]].p[0], v[idx[i + 2]].p[1], v[idx[i + 2]].p[2]}};
            const engine::Vector3 face = engine::Vector3::Cross(p[1] - p[0], p[2] - p[0]);
            ASSERT_GT(face.Magnitude(), 1e-6f) << what << ": triangle " << i / 3 << " is flat";
            engine::Vector3 normals;
            for (int k = 0; k < 3; ++k) {
                const float* n = v[idx[i + static_cast<size_t>(k)]].n;
                normals = normals + engine::Vector3{n[0], n[1], n[2]};
            }
            ASSERT_GT(engine::Vector3::Dot(face, normals), 0.0f)
                << what << ": triangle " << i / 3 << " faces inward";
        }
    };
    using Place = MeshBuilder::Place;
    // Turned and stretched, as the bodies place them.
    const Place placed{
        {0.2f, 0.5f, -0.1f}, {0.6f, 1.4f, 0.3f}, engine::Quaternion::Euler(30, 60, -20), {}};
    const std::pair<const char*, void (*)(MeshBuilder&, const Place&)> primitives[] = {
        {"box", [](MeshBuilder& b, const Place& p) { b.Box(p); }},
        {"block", [](MeshBuilder& b, const Place& p) { b.Block(p); }},
        {"octahedron", [](MeshBuilder& b, const Place& p) { b.Octahedron(p); }},
        {"ellipsoid", [](MeshBuilder& b, const Place& p) { b.Ellipsoid(p, 4, 7); }},
        {"cone", [](MeshBuilder& b, const Place& p) { b.Frustum(p, 0.0f, 5); }},
        {"frustum", [](MeshBuilder& b, const Place& p) { b.Frustum(p, 0.3f, 6); }}};
    for (const auto& [name, build] : primitives) {
        MeshBuilder b;
        b.Begin();
        build(b, placed);
        check(b, name);
    }
    for (int t = 0; t < battle::MonsterTypeCount; ++t) {
        MeshBuilder b;
        b.Begin();
        CreatureMeshes::Build(static_cast<MonsterType>(t), b);
        check(b, "monster type " + std::to_string(t));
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
