/*
 * Assembles a level as scene objects below one root, whose LevelView keeps pointers to the parts,
 * trees excepted. Build makes the root, spawn point and grass object, then runs the ground,
 * vegetation, chest and chunk steps on that LevelView. Ground and vegetation draw from one shared
 * random sequence, so their order and number of draws shape the result; chest points and chunks
 * follow the settings alone. A step run again first clears its own earlier output: ground and
 * vegetation through a named group, chest points and chunks through the lists in LevelView.
 */
#include "battle/level/LevelCreator.h"

#include <utility>
#include <vector>

#include "battle/level/ChunkView.h"
#include "battle/level/GrassRenderer.h"
#include "battle/level/LevelGround.h"
#include "battle/level/LevelView.h"
#include "battle/level/PointSpawnChest.h"
#include "battle/monsters/BattleLayers.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/BoxCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace battle {

namespace {
// The zones only need the hero's body; the drops' layer pairs with it alone.
constexpr int ZoneLayer = BattleLayers::Drops;
}  // namespace

// The seed is read from _settings because the parameter has been moved from by then; this needs
// _settings declared before _random.
LevelCreator::LevelCreator(LevelCreatorSettings settings)
    : _settings(std::move(settings)), _random(_settings.Seed) {}

LevelView& LevelCreator::Build(engine::Scene& scene, engine::Transform& parent,
                               GrassForChunk* chunkGrass) {
    engine::GameObject& root = scene.CreateGameObject(_settings.Key, &parent);
    LevelView& level = root.AddComponent<LevelView>();
    level.ChunkGrass = chunkGrass;

    engine::GameObject& spawn = scene.CreateGameObject("PlayerSpawnPoint", &root.GetTransform());
    spawn.GetTransform().SetLocalPosition(_settings.PlayerSpawnPoint);
    level.PlayerSpawnPoint = &spawn.GetTransform();
    engine::GameObject& grass = scene.CreateGameObject("Grass", &root.GetTransform());
    level.Grass = &grass.AddComponent<GrassRenderer>();

    // Swapping the first two steps gives the same seed a different layout, as the trees take the
    // random numbers that follow one turn per tile (22,500 turns for 150 x 150).
    CreateGround(level);
    GenerateVegetation(level);
    GenerateChestPoints(level);
    CreateChunks(level);
    return level;
}

engine::GameObject& LevelCreator::EmptyGroup(LevelView& level, const char* name) {
    engine::Transform& root = level.GetTransform();
    if (engine::Transform* group = root.Find(name)) {
        engine::GameObject& object = group->GetGameObject();
        // Only the children go. Components on the group itself stay, which is why CreateGround
        // looks for its own before adding them. The loop ends only if each DestroyImmediate lowers
        // ChildCount at once, so a deferred destroy cannot replace it.
        while (group->ChildCount() > 0)
            object.GetScene().DestroyImmediate(
                group->GetChild(group->ChildCount() - 1)->GetGameObject());
        return object;
    }
    return level.GetScene().CreateGameObject(name, &root);
}

std::uint8_t LevelCreator::RandomQuarterTurns() {
    static constexpr std::uint8_t Turns[3] = {0, 1, 3};  // 0, 90 or 270 degrees
    // Turns has three entries, so this relies on Range leaving out its upper bound and giving 0, 1
    // or 2.
    return Turns[_random.Range(0, 3)];
}

void LevelCreator::CreateGround(LevelView& level) {
    const int sizeX = _settings.SizeGround.x;
    const int sizeY = _settings.SizeGround.y;
    engine::GameObject& ground = EmptyGroup(level, "Ground");
    // Nothing here stands on the ground, and a solid volume this wide would make the
    // broadphase visit every cell: the collider is authored for its size and left off.
    auto* collider = ground.GetComponent<engine::BoxCollider>();
    if (!collider) collider = &ground.AddComponent<engine::BoxCollider>();
    collider->SetEnabled(false);
    const auto fx = static_cast<float>(sizeX);
    const auto fy = static_cast<float>(sizeY);
    // Tiles sit at whole coordinates, so the box starts half a unit before tile 0: for 150 tiles
    // the centre is 74.5 and the box runs from -0.5 to 149.5. In height it runs from 0 to 1, where
    // the tiles lie.
    collider->SetSize({fx, 1.0f, fy});
    collider->SetCenter({fx / 2.0f - 0.5f, 0.5f, fy / 2.0f - 0.5f});

    auto* tiles = ground.GetComponent<LevelGround>();
    if (!tiles) tiles = &ground.AddComponent<LevelGround>();
    tiles->SizeX = sizeX;
    tiles->SizeY = sizeY;
    tiles->Tiles.clear();
    tiles->Tiles.reserve(static_cast<std::size_t>(sizeX) * static_cast<std::size_t>(sizeY));
    // x runs inside y to give the index order LevelGround states; swapping the loops would also
    // hand the random turns to other tiles.
    for (int y = 0; y < sizeY; ++y)
        for (int x = 0; x < sizeX; ++x)
            tiles->Tiles.push_back(
                {static_cast<std::int16_t>(x), static_cast<std::int16_t>(y), RandomQuarterTurns()});
    level.Ground = tiles;
}

void LevelCreator::GenerateVegetation(LevelView& level) {
    engine::GameObject& vegetation = EmptyGroup(level, "Vegetation");
    engine::Scene& scene = level.GetScene();
    const int sizeX = _settings.SizeGround.x;
    const int sizeY = _settings.SizeGround.y;
    // The tree count follows the x size alone, 150 trees for a ground 150 wide, and two trees may
    // land on the same cell.
    for (int i = 0; i < sizeX; ++i) {
        engine::GameObject& tree = scene.CreateGameObject("Tree", &vegetation.GetTransform());
        engine::Transform& t = tree.GetTransform();
        const int x = _random.Range(0, sizeX);
        const int y = _random.Range(0, sizeY);
        t.SetLocalPosition({static_cast<float>(x), 1.0f, static_cast<float>(y)});
        const float scale = _random.Range(MinTreeScale, MaxTreeScale);
        t.SetLocalScale({scale, scale, scale});
        const float yaw = 90.0f * static_cast<float>(RandomQuarterTurns());
        t.SetLocalRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
    }
}

void LevelCreator::GenerateChestPoints(LevelView& level) {
    engine::Scene& scene = level.GetScene();
    // The list holds dead pointers after this loop, so it is cleared before new points go in.
    for (PointSpawnChest* point : level.ListPointForChest)
        if (point) scene.DestroyImmediate(point->GetGameObject());
    level.ListPointForChest.clear();
    const LevelGridSize size = _settings.SizeGround;
    const LevelGridSize offset = _settings.OffsetChestPoint;
    const LevelGridSize frequency = _settings.FrequencyChestPoint;
    const float zone = _settings.ChestPointZone;
    // The default settings give 9, 19 and so on up to 139 on each axis. Both frequencies must be
    // above 0 or the loops never advance; LevelsConfig rejects smaller ones.
    for (int y = offset.y - 1; y <= size.y - offset.y - 1; y += frequency.y) {
        for (int x = offset.x - 1; x <= size.x - offset.x - 1; x += frequency.x) {
            // Straight under the level root: the physics reads a shallow pose every step.
            engine::GameObject& point =
                scene.CreateGameObject("PointSpawnChest", &level.GetTransform());
            point.SetLayer(ZoneLayer);
            point.GetTransform().SetLocalPosition(
                {static_cast<float>(x), 1.0f, static_cast<float>(y)});
            point.AddComponent<engine::BoxCollider>(engine::Vector3{zone, ChestPointHeight, zone})
                .SetIsTrigger(true);
            level.ListPointForChest.push_back(&point.AddComponent<PointSpawnChest>());
        }
    }
}

void LevelCreator::CreateChunks(LevelView& level) {
    engine::Scene& scene = level.GetScene();
    for (ChunkView* chunk : level.Chunks)
        if (chunk) scene.DestroyImmediate(chunk->GetGameObject());
    level.Chunks.clear();
    const int edge = _settings.ChunkSize;
    // Whole chunks only: 150 / 50 gives 3 per axis, 9 in all, and a remainder gets no chunk. An
    // edge of 0 or less gives no chunks instead of a division by zero.
    const int count = edge > 0 ? _settings.SizeGround.x / edge : 0;
    const auto fedge = static_cast<float>(edge);
    for (int i = 0; i < count; ++i) {
        for (int j = 0; j < count; ++j) {
            engine::GameObject& chunk = scene.CreateGameObject("Chunk", &level.GetTransform());
            chunk.SetLayer(ZoneLayer);
            engine::Transform& t = chunk.GetTransform();
            // With an edge of 50 the centres fall at 25, 75 and 125 on each axis.
            t.SetLocalPosition({static_cast<float>(i * edge) + ChunkCentreOffset, 0.0f,
                                static_cast<float>(j * edge) + ChunkCentreOffset});
            t.SetLocalScale({fedge, fedge, fedge});
            chunk.AddComponent<engine::BoxCollider>().SetIsTrigger(true);
            ChunkView& view = chunk.AddComponent<ChunkView>();
            view.SetLevelView(&level);
            level.Chunks.push_back(&view);
        }
    }
}

std::string LevelCreator::InfoText() const {
    const int x = _settings.SizeGround.x - 2 * _settings.OffsetChestPoint.x + 1;
    const int y = _settings.SizeGround.y - 2 * _settings.OffsetChestPoint.y + 1;
    // A frequency of 0 shows as 0 columns or rows instead of dividing by it.
    const int columns =
        _settings.FrequencyChestPoint.x > 0 ? x / _settings.FrequencyChestPoint.x : 0;
    const int rows = _settings.FrequencyChestPoint.y > 0 ? y / _settings.FrequencyChestPoint.y : 0;
    return "New size: " + std::to_string(x) + "x" + std::to_string(y) + " | " +
           std::to_string(columns) + "x" + std::to_string(rows) + " / " +
           std::to_string(columns * rows);
}

}  // namespace battle
