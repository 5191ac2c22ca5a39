// Placing a level: readiness after its first frame, the low-quality switch, grass streaming as
// the hero walks between chunks, boss arenas, and reuse of the pooled copy.
#include <gtest/gtest.h>

#include "battle/bosses/BossCageView.h"
#include "battle/chapters/Chapter.h"
#include "battle/chapters/MonsterSpawnConfig.h"
#include "battle/level/ChunkView.h"
#include "battle/level/GrassForChunk.h"
#include "battle/level/GrassRenderer.h"
#include "battle/level/LevelController.h"
#include "battle/level/LevelCreator.h"
#include "battle/level/LevelView.h"
#include "battle/level/LobbyScene.h"
#include "battle/level/MainNavigationMesh.h"
#include "battle/monsters/BattleLayers.h"
#include "battle/units/FpsController.h"
#include "container/EngineObjectContainer.h"
#include "core/GlobalTimer.h"
#include "core/SingletonBehaviour.h"
#include "engine/core/Engine.h"
#include "engine/log/Log.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/Scene.h"

namespace battle {
namespace {

// A constant step equal to the fixture's Frame, so that results do not depend on how fast the
// machine runs.
class FixedFrames final : public core::IDeltaTimeSource {
  public:
    float DeltaTime() const override { return 1.0f / 60.0f; }
};

// Holds one level template of 100x100 tiles, which gives four chunks of edge 50 centred on 25 and
// 75 along each axis. The template stays under the asset root; the controller places copies of it
// under the navigation mesh.
class LevelControllerTest : public ::testing::Test {
  protected:
    static constexpr float Frame = 1.0f / 60.0f;

    LevelControllerTest() {
        BattleLayers::Apply(_engine.GetPhysics());
        engine::Scene& scene = _engine.GetScene();
        // The grass must exist before the level is built, because the creator receives it as an
        // argument.
        _grass = &scene.CreateGameObject("GrassForChunk", &scene.AssetRoot().GetTransform())
                      .AddComponent<GrassForChunk>();
        LevelCreatorSettings settings;
        settings.Key = "TestLevel";
        settings.SizeGround = {100, 100};
        settings.PlayerSpawnPoint = {50.0f, 1.0f, 50.0f};
        _chapter.LevelView =
            &LevelCreator(settings).Build(scene, scene.AssetRoot().GetTransform(), _grass);
        _mesh = &MainNavigationMesh::Build(scene);
        // The controller member was constructed while this container was still empty, so the mesh
        // can only be found by a lookup made after this point.
        _objects.Bind(_mesh);
    }

    void RunFrames(int frames) {
        for (int i = 0; i < frames; ++i) _engine.RunFrame(Frame);
    }
    // The cast cuts off a partial frame, so one is added to keep the run from ending short: 2.5
    // seconds becomes about 150 frames plus one.
    void RunSeconds(float seconds) { RunFrames(static_cast<int>(seconds / Frame) + 1); }
    // A measured average of `rate` frames per second.
    void MeasureFps(int rate) {
        // Feeds two seconds' worth of equal samples, for example 60 samples of 1/30 second for a
        // rate of 30. No engine frame runs, so level timers do not advance.
        for (int i = 0; i < 2 * rate; ++i) _fps.Sample(1.0f / static_cast<float>(rate));
    }
    // A bare object with the hero's tag, layer and a small collider takes the place of a full
    // player, which is enough for the chunks to notice it.
    engine::GameObject& Hero(engine::Vector3 at) {
        engine::GameObject& hero = _engine.GetScene().CreateGameObject("Hero");
        hero.SetTag("Player");
        hero.SetLayer(BattleLayers::Hero);
        hero.AddComponent<engine::SphereCollider>(0.5f);
        hero.GetTransform().SetPosition(at);
        return hero;
    }
    // Exact float comparison works here because centres such as 25 and 75 are represented exactly
    // and the level is placed at the origin. Returns null if no chunk has that centre, and needs a
    // spawned level.
    ChunkView* ChunkAt(float x, float z) const {
        for (ChunkView* chunk : _levels.GetLevel()->Chunks) {
            const engine::Vector3 p = chunk->GetTransform().Position();
            if (p.x == x && p.z == z) return chunk;
        }
        return nullptr;
    }

    // Declaration order matters: the scope needs the engine's scene, the frame-rate counter needs
    // the timer and the frame source, and the level controller comes last because it is built from
    // the container and the counter. Destruction runs the other way round.
    engine::Engine _engine;
    core::SingletonBehaviourBase::SceneScope _scope{_engine.GetScene()};
    FixedFrames _frames;
    core::GlobalTimer _timer{_frames};
    FpsController _fps{_timer, _frames};
    olm::quillon::EngineObjectContainer _objects{nullptr};
    GrassForChunk* _grass = nullptr;
    MainNavigationMesh* _mesh = nullptr;
    Chapter _chapter;
    LevelController _levels{_objects, _fps};
};

TEST_F(LevelControllerTest, APlacedLevelIsReadyOnlyAfterItsFirstFrame) {
    // Readiness is sampled three times: before spawning, after spawning but before a frame, and
    // after that frame. A level that merely exists does not count as ready.
    EXPECT_FALSE(_levels.IsLevelSpawnedAndReady());
    _levels.SpawnLevel(_chapter);
    LevelView* level = _levels.GetLevel();
    ASSERT_NE(level, nullptr);
    EXPECT_NE(level, _chapter.LevelView) << "a copy from the pool";
    EXPECT_EQ(level->GetTransform().Parent(), &_mesh->GetTransform());
    EXPECT_EQ(level->GetTransform().Position(), engine::Vector3::Zero());
    EXPECT_FALSE(_levels.IsLevelSpawnedAndReady());
    RunFrames(1);
    EXPECT_TRUE(_levels.IsLevelSpawnedAndReady());

    ASSERT_NE(_levels.GetPlayerSpawnPoint(), nullptr);
    EXPECT_EQ(_levels.GetPlayerSpawnPoint()->Position(), (engine::Vector3{50.0f, 1.0f, 50.0f}));
    EXPECT_EQ(_levels.GetChestSpawnPoints(), level->ListPointForChest);
    EXPECT_FALSE(_levels.GetChestSpawnPoints().empty());
    EXPECT_TRUE(level->GetTransform().IsChildOf(_mesh->GetTransform()));
}

TEST_F(LevelControllerTest, TheNextBattleReusesTheReturnedLevel) {
    _levels.SpawnLevel(_chapter);
    LevelView* first = _levels.GetLevel();
    RunFrames(1);
    // Quitting clears what the controller hands out, so callers get a null spawn point and an
    // empty chest list between battles, while the level object itself lives on, inactive.
    _levels.QuitBattle();
    EXPECT_FALSE(_levels.IsLevelSpawnedAndReady());
    EXPECT_EQ(_levels.GetPlayerSpawnPoint(), nullptr);
    EXPECT_TRUE(_levels.GetChestSpawnPoints().empty());
    EXPECT_FALSE(first->GetGameObject().ActiveInHierarchy());

    _levels.SpawnLevel(_chapter);
    // The same address proves reuse. No frame is run before the readiness check, unlike after a
    // first spawn.
    EXPECT_EQ(_levels.GetLevel(), first);
    EXPECT_TRUE(_levels.IsLevelSpawnedAndReady()) << "the copy has run already";
}

TEST_F(LevelControllerTest, WithoutTheNavigationMeshNoLevelIsPlaced) {
    // A second container with no mesh bound, given to a separate controller, leaves the fixture's
    // own controller untouched. The frame is run so that a missing level cannot be mistaken for
    // one still waiting to become ready.
    olm::quillon::EngineObjectContainer empty{nullptr};
    LevelController levels{empty, _fps};
    levels.SpawnLevel(_chapter);
    RunFrames(1);
    EXPECT_EQ(levels.GetLevel(), nullptr);
    EXPECT_FALSE(levels.IsLevelSpawnedAndReady());
}

TEST_F(LevelControllerTest, AChapterWithoutALevelTemplateIsReportedAndPlacesNothing) {
    // The capture has to be in place before the spawn, which is when the error is expected. The
    // chapter number is set so that the message can be checked for naming the right chapter.
    engine::LogCapture log;
    Chapter bare;
    bare.ChapterNumber = 7;
    _levels.SpawnLevel(bare);
    RunFrames(1);
    EXPECT_FALSE(_levels.IsLevelSpawnedAndReady());
    EXPECT_TRUE(log.Contains(engine::LogLevel::Error, "chapter 7 has no level template"));
}

TEST_F(LevelControllerTest, ThreeSecondsInASlowDeviceTurnsTheGrassShadowsOff) {
    struct Case {
        int fps;
        bool shadows;
    };
    // A rate of 30 counts as slow and 45 does not, so the limit lies between them. The second
    // round gets the pooled copy whose shadows the first round switched off, so its early check
    // also shows that a new battle starts with shadows on.
    for (const Case c : {Case{30, false}, Case{45, true}}) {
        SCOPED_TRACE(c.fps);
        MeasureFps(c.fps);
        _levels.SpawnLevel(_chapter);
        GrassRenderer* grass = _levels.GetLevel()->Grass;
        ASSERT_NE(grass, nullptr);
        // The two runs straddle the delay: the first ends near 2.9 seconds and the second near
        // 3.1.
        RunSeconds(LevelController::QualityCheckDelay - 0.1f);
        EXPECT_TRUE(grass->CastShadows()) << "not before 3 s";
        RunSeconds(0.2f);
        EXPECT_EQ(grass->CastShadows(), c.shadows);
        _levels.QuitBattle();
    }
}

TEST_F(LevelControllerTest, TheQualityCheckOfAnEndedBattleLeavesTheNextLevelAlone) {
    MeasureFps(20);
    _levels.SpawnLevel(_chapter);
    // With a delay of 3 seconds, the first battle's check would fall 2 seconds into the second
    // battle, and the second battle's own check 3 seconds into it. The assertion at about 2.5
    // seconds lies between the two.
    RunSeconds(1.0f);
    _levels.QuitBattle();
    MeasureFps(60);
    _levels.SpawnLevel(_chapter);
    RunSeconds(2.5f);  // the first battle's check is due now
    EXPECT_TRUE(_levels.GetLevel()->Grass->CastShadows());
}

TEST_F(LevelControllerTest, WalkingIntoTheNextChunkMovesTheGrassWithTheHero) {
    _levels.SpawnLevel(_chapter);
    // With chunks of edge 50, x 10 and z 10 fall in the chunk centred on (25, 25). Moving to x 60
    // crosses the border at 50 into the chunk centred on (75, 25).
    engine::GameObject& hero = Hero({10.0f, 1.0f, 10.0f});
    RunFrames(2);
    ChunkView* first = ChunkAt(25.0f, 25.0f);
    ChunkView* next = ChunkAt(75.0f, 25.0f);
    ASSERT_TRUE(first && next);
    ASSERT_NE(first->GetGrass(), nullptr);
    EXPECT_EQ(next->GetGrass(), nullptr);
    EXPECT_EQ(first->GetGrass()->GetTransform().Parent(), &first->GetTransform());
    // The chunk is scaled by its edge length of 50, so a child keeps a world scale of 1 only if
    // its local scale is 1/50.
    EXPECT_FLOAT_EQ(first->GetGrass()->GetTransform().LossyScale().x, 1.0f)
        << "the grass keeps its own size under the scaled chunk";

    hero.GetTransform().SetPosition({60.0f, 1.0f, 10.0f});
    // The change of chunk is picked up while frames run, so the grass is not checked straight
    // after the hero is moved.
    RunFrames(2);
    EXPECT_EQ(first->GetGrass(), nullptr);
    ASSERT_NE(next->GetGrass(), nullptr);
    EXPECT_EQ(next->GetGrass()->GetTransform().Parent(), &next->GetTransform());
}

TEST_F(LevelControllerTest, QuittingTakesTheShownGrassAlongAndTheNextBattleShowsItAgain) {
    _levels.SpawnLevel(_chapter);
    Hero({10.0f, 1.0f, 10.0f});
    RunFrames(2);
    ChunkView* chunk = ChunkAt(25.0f, 25.0f);
    // Kept in a local variable because the chunk forgets its grass on quitting, and the object
    // must still be examined afterwards.
    GrassForChunk* grass = chunk->GetGrass();
    ASSERT_NE(grass, nullptr);
    _levels.QuitBattle();
    EXPECT_EQ(chunk->GetGrass(), nullptr);
    EXPECT_FALSE(grass->GetGameObject().ActiveInHierarchy());

    // The chunk pointer stays usable since the same level copy returns from the pool. The hero has
    // not moved, so the grass must reappear without a fresh crossing of a border.
    _levels.SpawnLevel(_chapter);
    RunFrames(2);
    ASSERT_NE(chunk->GetGrass(), nullptr);
    // A leftover from the first battle would show up here as a second child.
    EXPECT_EQ(chunk->GetTransform().ChildCount(), 1) << "one grass per chunk";
}

TEST_F(LevelControllerTest, ABossArenaRisesAheadOfTheHeroUnderTheMesh) {
    MonsterSpawnConfig boss("TestBoss");
    boss.CageView = &BossCageView::BuildTemplate(_engine.GetScene(), "Cage", {});
    BossCageView* cage = _levels.SpawnCage(boss, {40.0f, 1.0f, 30.0f});
    ASSERT_NE(cage, nullptr);
    EXPECT_EQ(cage->GetTransform().Parent(), &_mesh->GetTransform());
    // The arena keeps the given x and y and lies 4.5 further along z: 30 + 4.5 = 34.5.
    EXPECT_EQ(cage->GetTransform().Position(), (engine::Vector3{40.0f, 1.0f, 34.5f}));

    // A config without a cage template is a normal case that yields null, so callers must check
    // the result.
    MonsterSpawnConfig noCage("Bare");
    EXPECT_EQ(_levels.SpawnCage(noCage, {}), nullptr);
}

TEST(LobbyScene, IsSwitchedOffForBattlesAndOnAgain) {
    engine::Engine engine;
    LobbyScene& lobby = LobbyScene::Build(engine.GetScene());
    ASSERT_NE(lobby.Backdrop, nullptr);
    EXPECT_TRUE(lobby.IsSceneOn());
    lobby.TurnOffScene();
    EXPECT_FALSE(lobby.IsSceneOn());
    EXPECT_FALSE(lobby.Backdrop->ActiveInHierarchy());
    // Switching off hides the backdrop child and leaves the root active, so that the lobby can
    // still be looked up and switched on again.
    EXPECT_TRUE(lobby.GetGameObject().ActiveSelf()) << "the registry keeps finding it";
    lobby.TurnOnScene();
    EXPECT_TRUE(lobby.Backdrop->ActiveInHierarchy());
}

}  // namespace
}  // namespace battle
