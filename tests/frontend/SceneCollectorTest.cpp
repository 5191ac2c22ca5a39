/*
 * Builds small scenes, runs the collector over them and inspects the instances and labels it puts
 * into the batches. Looks come from the table, while position, size, tint and death state come
 * from the scene's objects. The collector lives as long as the test and remembers what it saw in
 * earlier calls, so deaths, hits and fading props are tested by several Collect calls in a set
 * order. The time is passed in by hand, which makes the animations repeatable.
 */
#include <gtest/gtest.h>

#include "../../frontend/gl/Mat4.h"
#include "../../frontend/model/LookTable.h"
#include "../../frontend/model/SceneCollector.h"
#include "battle/monsters/BattleLayers.h"
#include "battle/monsters/MonsterView.h"
#include "battle/monsters/MonsterViewBuilder.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace {

using battle::MonsterSpeedType;
using battle::MonsterType;
using frontend::InstanceBatches;
using frontend::LookTable;
using frontend::SceneCollector;
using frontend::Shape;

// A scene with one monster kind ("Slime": weak and slow) and its look.
class CollectorFixture : public ::testing::Test {
  protected:
    CollectorFixture() {
        table.SetExact("Slime", LookTable::MonsterLook(MonsterType::Weak, MonsterSpeedType::Slow,
                                                       false, false));
        battle::MonsterViewBuilder::Look look;
        // A radius of 0.5 gives a diameter of 1, so a part's width from the look appears unchanged
        // in the instance matrix.
        look.BodyRadius = 0.5f;
        slimeTemplate = &battle::MonsterViewBuilder::Build(scene, "Slime", look).GetGameObject();
    }

    // The template itself is never drawn, so a test needs a copy to see a monster. The scene owns
    // the copy, and the reference ends when the object is destroyed.
    engine::GameObject& Spawn(engine::Vector3 at) {
        engine::GameObject& copy = scene.Instantiate(*slimeTemplate);
        copy.GetTransform().SetPosition(at);
        return copy;
    }
    void Collect(double time, engine::Vector3 center = {}, float radius = 50.0f) {
        // Emptied before each run, so counts and indices in the tests refer to the latest call
        // alone.
        batches.Clear();
        collector.Collect(scene, time, center, radius, batches);
    }
    // The reference points into the batches and does not outlive the next Collect. If no slime was
    // drawn, at(0) throws instead of reading past the end.
    const frontend::Instance& Body() const {
        return batches.Opaque(frontend::CreatureShape(MonsterType::Weak)).at(0);
    }

    engine::Scene scene;
    LookTable table = LookTable::Default();
    // Must stay declared after table, because members are initialised in this order and the
    // collector is built from it.
    SceneCollector collector{table};
    InstanceBatches batches;
    engine::GameObject* slimeTemplate = nullptr;
};

TEST_F(CollectorFixture, AMonsterIsPlacedSizedAndColouredFromItsLook) {
    Spawn({3.0f, 1.0f, -2.0f});
    Collect(0.0);
    ASSERT_EQ(batches.Opaque(frontend::CreatureShape(MonsterType::Weak)).size(), 1u)
        << "templates under the asset root stay out";
    const frontend::Look look =
        LookTable::MonsterLook(MonsterType::Weak, MonsterSpeedType::Slow, false, false);
    const frontend::Instance& body = Body();
    // The fourth column of the matrix holds the position, so rows 0, 1 and 2 end in x, y and z.
    EXPECT_FLOAT_EQ(body.rows[0][3], 3.0f);
    EXPECT_FLOAT_EQ(body.rows[2][3], -2.0f);
    EXPECT_FLOAT_EQ(body.rows[1][3], 1.0f) << "the body's feet on the ground it is placed on";
    // The collider diameter (1) times the part's width.
    EXPECT_NEAR(body.rows[0][0], look.parts[0].scale.x, 1e-4f);
    EXPECT_FLOAT_EQ(body.color[0], look.parts[0].color.r);
    EXPECT_EQ(batches.Transparent(Shape::Disc).size(), 1u) << "a shadow under it";
    EXPECT_EQ(collector.Stats().monsters, 1);
}

TEST_F(CollectorFixture, ABiggerVolumeDrawsABiggerBody) {
    engine::GameObject& big = Spawn({});
    // The template's radius is 0.5, so 1.5 makes the volume three times as large, which is the
    // factor of 3 expected below.
    big.GetComponent<engine::SphereCollider>()->SetRadius(1.5f);
    Collect(0.0);
    const frontend::Look look =
        LookTable::MonsterLook(MonsterType::Weak, MonsterSpeedType::Slow, false, false);
    EXPECT_NEAR(Body().rows[0][0], look.parts[0].scale.x * 3.0f, 1e-4f);
}

TEST_F(CollectorFixture, DeathFallsOverAndSinksOnTheGameClock) {
    engine::GameObject& slime = Spawn({});
    auto* view = slime.GetComponent<battle::MonsterView>();
    ASSERT_NE(view, nullptr);
    // A call while the slime is still alive records the standing height that the later checks
    // compare with.
    Collect(10.0);
    const float standingY = Body().rows[1][3];
    // The bool on the animator is the only sign of death given here. The collector notices it on
    // its next call, and the fall is timed from that call, here 10.0.
    view->GetAnimator()->SetBool(battle::MonsterView::DeathHash, true);
    Collect(10.0);
    EXPECT_NEAR(Body().rows[1][3], standingY, 1e-4f) << "the fall starts when death is seen";
    Collect(10.0 + SceneCollector::DeathFallSeconds + SceneCollector::DeathSinkSeconds);
    EXPECT_LT(Body().rows[1][3], standingY - 0.2f) << "sunk into the ground";
    EXPECT_LT(Body().color[1],
              LookTable::MonsterLook(MonsterType::Weak, MonsterSpeedType::Slow, false, false)
                  .parts[0]
                  .color.g)
        << "darkened";
    // The death burst: shards and a spreading ring while it lasts, then nothing.
    Collect(10.0 + SceneCollector::BurstSeconds * 0.5);
    // The burst depends on the time since death was seen, not on the number of calls, so its
    // middle can be asked for after the end of the sinking has been collected.
    EXPECT_EQ(batches.Transparent(Shape::Diamond).size(), 6u);
    EXPECT_EQ(batches.Transparent(Shape::Ring).size(), 1u);
    Collect(10.0 + SceneCollector::BurstSeconds + 0.01);
    EXPECT_TRUE(batches.Transparent(Shape::Diamond).empty());
    // Reused from the pool alive: stands again.
    view->GetAnimator()->SetBool(battle::MonsterView::DeathHash, false);
    // With the death bool cleared, the old time of death must be forgotten. Otherwise the reused
    // object would still be drawn sunk at 20.0.
    Collect(20.0);
    EXPECT_NEAR(Body().rows[1][3], standingY, 1e-4f);
}

TEST_F(CollectorFixture, AHitFlashesSquashesAndKnocksBack) {
    engine::GameObject& slime = Spawn({});
    Collect(0.0);
    // A copy on purpose: the next Collect refills the batches, and a reference would then no
    // longer show the calm body.
    const frontend::Instance calm = Body();
    // Walking along +z, then hit (the game tints the view).
    slime.GetTransform().SetPosition({0, 0, 1});
    slime.GetComponent<battle::MonsterView>()->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    Collect(0.0);
    const frontend::Instance& hit = Body();
    // The tint is pure red, yet green and blue must not drop either. The hit is therefore a flash
    // to a brighter body, not the view's colour multiplied in.
    for (int c = 0; c < 3; ++c) EXPECT_GE(hit.color[c], calm.color[c]) << "brighter, channel " << c;
    EXPECT_GT(hit.color[0] + hit.color[1] + hit.color[2],
              calm.color[0] + calm.color[1] + calm.color[2] + 0.5f);
    EXPECT_LT(hit.rows[1][1], calm.rows[1][1]) << "squashed";
    // The object stands at z = 1 and the drawn body must lie between 0.5 and 1. The knock back
    // shifts only the picture by less than half a unit and leaves the transform alone.
    EXPECT_LT(hit.rows[2][3], 1.0f) << "thrown back against its path";
    EXPECT_GT(hit.rows[2][3], 0.5f) << "a look, not a move";
}

TEST_F(CollectorFixture, SkipsFarObjectsHiddenVolumesAndTheUi) {
    // Twice the collecting radius of 50 away from the centre, so distance alone rules it out.
    Spawn({100.0f, 0.0f, 0.0f});
    // It carries a collider, which would draw an object without a rule as a sphere. Being a hero
    // range must keep it out of the batches.
    engine::GameObject& range = scene.CreateGameObject("Midrange");
    range.SetLayer(battle::BattleLayers::HeroRanges);
    range.AddComponent<engine::SphereCollider>(8.0f);
    engine::GameObject& ui = scene.CreateGameObject("Canvas");
    ui.AddComponent<engine::Canvas>();
    // The same Text component becomes a world label in the next test. Here its place under a
    // Canvas makes it part of the UI, which the collector leaves out.
    engine::GameObject& label = scene.CreateGameObject("Label", &ui.GetTransform());
    label.AddComponent<engine::RectTransform>();
    label.AddComponent<engine::Text>().SetText("UI text");
    Collect(0.0, {}, 50.0f);
    EXPECT_EQ(batches.Total(), 0);
    EXPECT_TRUE(batches.Labels().empty());
}

TEST_F(CollectorFixture, UnknownVolumesStillShowAndWorldTextsBecomeLabels) {
    engine::GameObject& unknown = scene.CreateGameObject("BrandNewSkillView");
    unknown.AddComponent<engine::SphereCollider>(2.0f);
    engine::GameObject& number = scene.CreateGameObject("DamageText");
    number.GetTransform().SetPosition({1, 2, 3});
    number.AddComponent<engine::Text>().SetText("42");
    Collect(0.0);
    ASSERT_EQ(batches.Transparent(Shape::Sphere).size(), 1u);
    // A collider of radius 2 gives a sphere 4 wide, so an object without a look of its own still
    // shows its true volume.
    EXPECT_NEAR(batches.Transparent(Shape::Sphere)[0].rows[0][0], 4.0f, 1e-4f);
    ASSERT_EQ(batches.Labels().size(), 1u);
    EXPECT_EQ(batches.Labels()[0].text, "42");
    EXPECT_FLOAT_EQ(batches.Labels()[0].position.z, 3.0f);
}

// Trees between the camera (south, looking north along +z) and a creature fade; the rest stay.
TEST_F(CollectorFixture, PropsInFrontOfCreaturesFade) {
    struct Case {
        engine::Vector3 tree;
        bool faded;
    };
    const Case cases[] = {
        {{0, 0, -1.0f}, true},      // just south of the slime: hides it
        {{0, 0, 3.0f}, false},      // north of it: behind it from the camera
        {{6.0f, 0, -1.0f}, false},  // well to one side
    };
    // Slightly off the origin, so the slime and the trees do not line up exactly and fading has to
    // work with some tolerance to the side.
    Spawn({0.2f, 0, 0.3f});
    for (const Case& c : cases) {
        engine::GameObject& tree = scene.CreateGameObject("PineTree");
        tree.GetTransform().SetPosition(c.tree);
        // Creatures mark the ground a frame before props read it.
        Collect(0.0);
        Collect(0.0);
        // The tree's cones are the probe: they go to the opaque batch or to the transparent one,
        // and the checks below also demand that they are never split between both.
        const bool anyOpaque = !batches.Opaque(Shape::Cone).empty();
        const bool anyFaded = !batches.Transparent(Shape::Cone).empty();
        EXPECT_EQ(anyFaded, c.faded) << c.tree.x << "," << c.tree.z;
        EXPECT_EQ(anyOpaque, !c.faded) << c.tree.x << "," << c.tree.z;
        if (c.faded) {
            EXPECT_FLOAT_EQ(batches.Transparent(Shape::Cone)[0].color[3],
                            SceneCollector::FadedAlpha);
        }
        // Removed before the next case, because the cones of an earlier tree would still fill one
        // of the two batches and spoil its result.
        scene.DestroyImmediate(tree);
    }
}

// The chapter's palette turns the trees' leaves; the spring meadow keeps their own colours.
TEST_F(CollectorFixture, TreesTakeTheChaptersLeaves) {
    // No creature is spawned in this test, so the tree does not fade and its cones stay in the
    // opaque batch.
    scene.CreateGameObject("PineTree").GetTransform().SetPosition({10, 0, 10});
    const frontend::Look* tree = table.Find("PineTree", 0);
    ASSERT_NE(tree, nullptr);
    for (int chapter : {1, 2, -1}) {
        const frontend::ChapterLook place = frontend::ChapterLook::For(chapter);
        collector.SetPlace(place);
        Collect(0.0);
        ASSERT_FALSE(batches.Opaque(Shape::Cone).empty()) << chapter;
        const float red = batches.Opaque(Shape::Cone)[0].color[0];
        const float own = tree->parts[1].color.r;
        // The palette's alpha is the weight of the blend. With an own red of 0.2, a leaf red of
        // 0.8 and a weight of 0.5 the result is 0.5, and a weight of 0 keeps the tree's own
        // colour.
        EXPECT_NEAR(red, own + (place.leaves.r - own) * place.leaves.a, 1e-4f) << chapter;
    }
}

// Only what the camera's view volume can hold is drawn.
TEST_F(CollectorFixture, WhatTheCameraCannotSeeIsLeftOut) {
    const engine::Vector3 eye{0, 21.0f, -12.5f};
    const frontend::Mat4 view =
        frontend::Mat4::View(eye, engine::Quaternion::LookRotation(engine::Vector3{0, 0, 0} - eye));
    const frontend::Mat4 projection =
        frontend::Mat4::Perspective(45.0f, 540.0f / 960.0f, 0.5f, 160);
    // The view matrix applies first and the projection second, so the product has to be written in
    // this order for the frustum's planes to come out in world space.
    collector.SetView(frontend::ViewFrustum((projection * view).m));
    struct Case {
        engine::Vector3 at;
        bool seen;
    };
    // The refused points lie within the collecting radius of 50, so only the frustum can drop
    // them. The eye is about 24.4 from the origin, where 45 degrees reach about 10.1 to either
    // side, so 20 is outside. The point at z = -25 is still ahead of the eye, but far below the
    // lower edge.
    const Case cases[] = {{{0, 0, 0}, true},
                          {{4.0f, 0, 3.0f}, true},
                          {{20.0f, 0, 0}, false},
                          {{0, 0, -25.0f}, false}};
    for (const Case& c : cases) {
        engine::GameObject& slime = Spawn(c.at);
        Collect(0.0);
        EXPECT_EQ(collector.Stats().monsters, c.seen ? 1 : 0) << c.at.x << "," << c.at.z;
        // Without this a slime in view would be counted again in the cases after it.
        scene.DestroyImmediate(slime);
    }
}

TEST_F(CollectorFixture, BossesWearTheirNameOverTheirHeads) {
    frontend::Look boss =
        LookTable::MonsterLook(MonsterType::Hard, MonsterSpeedType::Slow, false, true);
    boss.title = "Elder Treant";
    table.SetExact("ElderTreantBoss", boss);
    battle::MonsterViewBuilder::Look look;
    // A radius of 1.6 makes the body 3.2 across, the height that the label has to clear below.
    look.BodyRadius = 1.6f;
    engine::GameObject& made =
        battle::MonsterViewBuilder::Build(scene, "ElderTreantBoss", look).GetGameObject();
    engine::GameObject& copy = scene.Instantiate(made);
    copy.GetTransform().SetPosition({1, 0, 2});
    Collect(0.0);
    // The built template has the same name and look as the copy, so exactly one label also shows
    // that the template adds none.
    ASSERT_EQ(batches.Labels().size(), 1u);
    EXPECT_EQ(batches.Labels()[0].text, "Elder Treant");
    EXPECT_GT(batches.Labels()[0].position.y, 3.2f) << "above the body, not in it";
    EXPECT_EQ(batches.Opaque(frontend::CreatureShape(MonsterType::Hard)).size(), 1u);
}

}  // namespace
