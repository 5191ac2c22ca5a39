// The authoring steps that build a level template: ground tiles, trees, chest points, chunks.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "battle/level/ChunkView.h"
#include "battle/level/LevelCreator.h"
#include "battle/level/LevelGround.h"
#include "battle/level/LevelView.h"
#include "battle/level/PointSpawnChest.h"
#include "engine/core/Engine.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace battle {
namespace {

class LevelCreatorTest : public ::testing::Test {
  protected:
    // The creator dies on return while the level is used long after, so the returned view has to
    // live on without it.
    LevelView& Build(const LevelCreatorSettings& settings) {
        LevelCreator creator(settings);
        return creator.Build(_engine.GetScene(), _engine.GetScene().AssetRoot().GetTransform(),
                             nullptr);
    }
    // Copies the positions in list order; the grid test relies on that order when it takes the
    // first and last point as opposite corners.
    static std::vector<engine::Vector3> Positions(const LevelView& level) {
        std::vector<engine::Vector3> out;
        for (PointSpawnChest* point : level.ListPointForChest)
            out.push_back(point->GetTransform().LocalPosition());
        return out;
    }

    engine::Engine _engine;
};

struct GridCase {
    LevelGridSize size, offset, frequency;
    int columns, rows;
    engine::Vector3 first, last;
};

// On an axis the points start at offset - 1 and step by the frequency while they stay below size -
// offset. Size 20, offset 3 and frequency 4 give 2, 6, 10, 14; the next, 18, is past the limit of
// 17, so there are four columns. With offset 5 on size 10 the range shrinks to the single tile 4.
TEST_F(LevelCreatorTest, ChestPointsTakeEveryNthTileInsideTheOffsets) {
    const GridCase cases[] = {
        {{150, 150}, {10, 10}, {10, 10}, 14, 14, {9, 1, 9}, {139, 1, 139}},
        {{20, 20}, {3, 3}, {4, 4}, 4, 4, {2, 1, 2}, {14, 1, 14}},
        {{30, 20}, {1, 2}, {5, 3}, 6, 6, {0, 1, 1}, {25, 1, 16}},
        {{10, 10}, {5, 5}, {1, 1}, 1, 1, {4, 1, 4}, {4, 1, 4}},
    };
    for (const GridCase& c : cases) {
        LevelCreatorSettings settings;
        settings.SizeGround = c.size;
        settings.OffsetChestPoint = c.offset;
        settings.FrequencyChestPoint = c.frequency;
        settings.ChunkSize = c.size.x;
        settings.PlayerSpawnPoint = {};
        const std::vector<engine::Vector3> points = Positions(Build(settings));
        SCOPED_TRACE("size " + std::to_string(c.size.x) + "x" + std::to_string(c.size.y));
        // Has to stop the test on a mismatch: front() and back() on an empty list are undefined.
        ASSERT_EQ(points.size(), static_cast<std::size_t>(c.columns * c.rows));
        EXPECT_EQ(points.front(), c.first);
        EXPECT_EQ(points.back(), c.last);
    }
}

TEST_F(LevelCreatorTest, TheGroundHasOneTurnedTilePerCellAndAColliderOfItsSize) {
    LevelCreatorSettings settings;
    settings.SizeGround = {40, 30};
    settings.OffsetChestPoint = {5, 5};
    settings.ChunkSize = 20;
    settings.PlayerSpawnPoint = {};
    LevelView& level = Build(settings);
    ASSERT_NE(level.Ground, nullptr);
    ASSERT_EQ(level.Ground->Tiles.size(), 40u * 30u);
    std::set<int> turns;
    for (std::size_t i = 0; i < level.Ground->Tiles.size(); ++i) {
        const GroundTile& tile = level.Ground->Tiles[i];
        // Tiles lie row by row with x running fastest: tile 85 of a 40-wide ground is x 5, y 2, as
        // 2 * 40 + 5 = 85.
        ASSERT_EQ(static_cast<std::size_t>(tile.y * 40 + tile.x), i);
        EXPECT_EQ(tile.Position(), (engine::Vector3{float(tile.x), 1.0f, float(tile.y)}));
        turns.insert(tile.quarterTurns);
    }
    EXPECT_EQ(turns, (std::set<int>{0, 1, 3})) << "0, 90 or 270 degrees, never 180";

    auto* collider = level.Ground->GetGameObject().GetComponent<engine::BoxCollider>();
    ASSERT_NE(collider, nullptr);
    EXPECT_EQ(collider->Size(), (engine::Vector3{40.0f, 1.0f, 30.0f}));
    // Tiles are centred on whole coordinates, 0 to 39 and 0 to 29, so the middle is 39 / 2 = 19.5
    // and 29 / 2 = 14.5. A height of 1 around 0.5 puts the top face at y 1, level with the tile
    // positions.
    EXPECT_EQ(collider->Center(), (engine::Vector3{19.5f, 0.5f, 14.5f}));
    EXPECT_FALSE(collider->IsEnabled()) << "a solid ground would cost the broadphase every cell";
}

TEST_F(LevelCreatorTest, TreesStandOnTilesScaledOneToTwoAndTurnedByQuarters) {
    LevelCreatorSettings settings;
    settings.SizeGround = {60, 50};
    settings.OffsetChestPoint = {5, 5};
    settings.ChunkSize = 30;
    LevelView& level = Build(settings);
    engine::Transform* vegetation = level.GetTransform().Find("Vegetation");
    ASSERT_NE(vegetation, nullptr);
    ASSERT_EQ(vegetation->ChildCount(), 60) << "one tree per tile of the x size";
    for (engine::Transform* tree : vegetation->Children()) {
        const engine::Vector3 p = tree->LocalPosition();
        EXPECT_TRUE(p.x >= 0 && p.x < 60 && p.z >= 0 && p.z < 50 && p.y == 1.0f);
        EXPECT_EQ(p.x, static_cast<float>(static_cast<int>(p.x))) << "on a tile";
        // The scale is read from x and then compared with the full vector, so a tree stretched
        // along one axis fails.
        const float scale = tree->LocalScale().x;
        EXPECT_GE(scale, 1.0f);
        EXPECT_LE(scale, 2.0f);
        EXPECT_EQ(tree->LocalScale(), (engine::Vector3{scale, scale, scale}));
    }
}

// ChunkSize stays at its default of 50: 150 / 50 = 3 chunks a side, 9 in all, with centres at half
// an edge, 25, and then 50 apart.
TEST_F(LevelCreatorTest, ChunksCoverTheGroundInAGridLinkedToTheLevel) {
    LevelCreatorSettings settings;
    settings.SizeGround = {150, 150};
    LevelView& level = Build(settings);
    ASSERT_EQ(level.Chunks.size(), 9u);
    std::set<std::pair<float, float>> centres;
    for (ChunkView* chunk : level.Chunks) {
        const engine::Transform& t = chunk->GetTransform();
        EXPECT_EQ(chunk->GetLevelView(), &level);
        EXPECT_EQ(t.LocalScale(), (engine::Vector3{50.0f, 50.0f, 50.0f}));
        EXPECT_EQ(t.LocalPosition().y, 0.0f);
        centres.insert({t.LocalPosition().x, t.LocalPosition().z});
    }
    // Nine chunks and nine different centres found mean that no two chunks share a place; the set
    // leaves their order in the list open. Exact float keys work because these centres are whole
    // numbers.
    for (float x : {25.0f, 75.0f, 125.0f})
        for (float z : {25.0f, 75.0f, 125.0f}) EXPECT_TRUE(centres.count({x, z})) << x << ", " << z;
}

TEST_F(LevelCreatorTest, RunningAStepAgainReplacesWhatItMade) {
    LevelCreatorSettings settings;
    settings.SizeGround = {40, 40};
    settings.OffsetChestPoint = {5, 5};
    settings.ChunkSize = 20;
    LevelCreator creator(settings);
    LevelView& level =
        creator.Build(_engine.GetScene(), _engine.GetScene().AssetRoot().GetTransform(), nullptr);
    const std::size_t points = level.ListPointForChest.size();
    // No frame runs between these calls and the counts below, so the old objects have to be gone
    // from the hierarchy as soon as a step returns.
    creator.GenerateChestPoints(level);
    creator.CreateChunks(level);
    creator.GenerateVegetation(level);
    EXPECT_EQ(level.ListPointForChest.size(), points);
    // Counts the objects under the level and not its lists: an object dropped from a list but left
    // in the scene would show here.
    int pointObjects = 0, chunkObjects = 0;
    for (engine::Transform* child : level.GetTransform().Children()) {
        pointObjects += child->GetGameObject().GetComponent<PointSpawnChest>() ? 1 : 0;
        chunkObjects += child->GetGameObject().GetComponent<ChunkView>() ? 1 : 0;
    }
    EXPECT_EQ(pointObjects, static_cast<int>(points));
    EXPECT_EQ(chunkObjects, 4);
    EXPECT_EQ(level.GetTransform().Find("Vegetation")->ChildCount(), 40);
}

TEST_F(LevelCreatorTest, TheSameSeedBuildsTheSameLevel) {
    LevelCreatorSettings settings;
    settings.SizeGround = {50, 50};
    settings.OffsetChestPoint = {5, 5};
    settings.Seed = 9;
    LevelView& a = Build(settings);
    // A second creator with the same seed has to start its random sequence afresh; carrying on
    // from the first build would give other turns and trees.
    LevelView& b = Build(settings);
    ASSERT_EQ(a.Ground->Tiles.size(), b.Ground->Tiles.size());
    for (std::size_t i = 0; i < a.Ground->Tiles.size(); ++i)
        ASSERT_EQ(a.Ground->Tiles[i].quarterTurns, b.Ground->Tiles[i].quarterTurns);
    engine::Transform* treesA = a.GetTransform().Find("Vegetation");
    engine::Transform* treesB = b.GetTransform().Find("Vegetation");
    for (int i = 0; i < treesA->ChildCount(); ++i)
        ASSERT_EQ(treesA->GetChild(i)->LocalPosition(), treesB->GetChild(i)->LocalPosition());
}

// The usable side is size - 2 * offset + 1, so 150 - 20 + 1 = 131, and the grid is that side
// divided by the frequency in whole numbers: 131 / 10 = 13, and 13 * 13 = 169. The second case
// keeps the axes apart: 51 / 4 = 12 and 37 / 3 = 12, 144 in all.
TEST_F(LevelCreatorTest, TheInfoTextGivesTheChestGrid) {
    LevelCreatorSettings settings;
    settings.SizeGround = {150, 150};
    settings.OffsetChestPoint = {10, 10};
    settings.FrequencyChestPoint = {10, 10};
    EXPECT_EQ(LevelCreator(settings).InfoText(), "New size: 131x131 | 13x13 / 169");
    settings.SizeGround = {60, 40};
    settings.OffsetChestPoint = {5, 2};
    settings.FrequencyChestPoint = {4, 3};
    EXPECT_EQ(LevelCreator(settings).InfoText(), "New size: 51x37 | 12x12 / 144");
}

}  // namespace
}  // namespace battle
