/*
 * Checks how the scene is turned into batches of shapes and labels for drawing. The fixture keeps
 * a monster template in the scene; tests spawn copies, change them through engine or battle
 * components, call Collect and read the batches. The batches are emptied before each collection,
 * but the collector lives for the whole test, so what it remembers about a dying monster carries
 * over from one call to the next. Time is passed in by hand, so animations can be checked without
 * waiting.
 */
#include <gtest/gtest.h>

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
        // A radius of 0.5 makes the collider one unit wide, so a part's scale can be compared
        // directly with the drawn width.
        look.BodyRadius = 0.5f;
        slimeTemplate = &battle::MonsterViewBuilder::Build(scene, "Slime", look).GetGameObject();
    }

    engine::GameObject& Spawn(engine::Vector3 at) {
        engine::GameObject& copy = scene.Instantiate(*slimeTemplate);
        copy.GetTransform().SetPosition(at);
        return copy;
    }
    void Collect(double time, engine::Vector3 center = {}, float radius = 50.0f) {
        batches.Clear();
        collector.Collect(scene, time, center, radius, batches);
    }
    // The slime's body is the first opaque sphere; at() throws if none was drawn. The reference
    // points into the batches, so tests that collect again copy the number they need first.
    const frontend::Instance& Body() const { return batches.Opaque(Shape::Sphere).at(0); }

    engine::Scene scene;
    LookTable table = LookTable::Default();
    // Initialised from the table, which therefore has to be declared above it.
    SceneCollector collector{table};
    InstanceBatches batches;
    engine::GameObject* slimeTemplate = nullptr;
};

TEST_F(CollectorFixture, AMonsterIsPlacedSizedAndColouredFromItsLook) {
    Spawn({3.0f, 1.0f, -2.0f});
    Collect(0.0);
    // The template is in the same scene, so a count of two would mean that it was drawn as well.
    ASSERT_EQ(batches.Opaque(Shape::Sphere).size(), 1u)
        << "templates under the asset root stay out";
    const frontend::Look look =
        LookTable::MonsterLook(MonsterType::Weak, MonsterSpeedType::Slow, false, false);
    const frontend::Instance& body = Body();
    // In each row, column 3 is the position, and for this unturned body rows[0][0] is its width.
    EXPECT_FLOAT_EQ(body.rows[0][3], 3.0f);
    EXPECT_FLOAT_EQ(body.rows[2][3], -2.0f);
    EXPECT_GT(body.rows[1][3], 1.0f) << "the body stands on the ground it is placed on";
    // The collider diameter (1) times the part's width.
    EXPECT_NEAR(body.rows[0][0], look.parts[0].scale.x, 1e-4f);
    EXPECT_FLOAT_EQ(body.color[0], look.parts[0].color.r);
    EXPECT_EQ(batches.Transparent(Shape::Disc).size(), 1u) << "a shadow under it";
    EXPECT_EQ(collector.Stats().monsters, 1);
}

TEST_F(CollectorFixture, ABiggerVolumeDrawsABiggerBody) {
    engine::GameObject& big = Spawn({});
    big.GetComponent<engine::SphereCollider>()->SetRadius(1.5f);
    Collect(0.0);
    const frontend::Look look =
        LookTable::MonsterLook(MonsterType::Weak, MonsterSpeedType::Slow, false, false);
    // The collider is now 2 * 1.5 = 3 units wide, three times the template's width.
    EXPECT_NEAR(Body().rows[0][0], look.parts[0].scale.x * 3.0f, 1e-4f);
}

TEST_F(CollectorFixture, DeathFallsOverAndSinksOnTheGameClock) {
    engine::GameObject& slime = Spawn({});
    auto* view = slime.GetComponent<battle::MonsterView>();
    ASSERT_NE(view, nullptr);
    // Collected once while alive, to record the standing height.
    Collect(10.0);
    const float standingY = Body().rows[1][3];
    view->GetAnimator()->SetBool(battle::MonsterView::DeathHash, true);
    // The time has not moved since the last call, so the fall has just begun and the body must not
    // have shifted yet.
    Collect(10.0);
    EXPECT_NEAR(Body().rows[1][3], standingY, 1e-4f) << "the fall starts when death is seen";
    // Jumps to the end of both phases, falling and sinking, in one step.
    Collect(10.0 + SceneCollector::DeathFallSeconds + SceneCollector::DeathSinkSeconds);
    EXPECT_LT(Body().rows[1][3], standingY - 0.2f) << "sunk into the ground";
    EXPECT_LT(Body().color[1],
              LookTable::MonsterLook(MonsterType::Weak, MonsterSpeedType::Slow, false, false)
                  .parts[0]
                  .color.g)
        << "darkened";
    // Reused from the pool alive: stands again.
    view->GetAnimator()->SetBool(battle::MonsterView::DeathHash, false);
    // Clearing the death flag must also clear the remembered time of death; otherwise the reused
    // monster would still lie in the ground.
    Collect(20.0);
    EXPECT_NEAR(Body().rows[1][3], standingY, 1e-4f);
}

TEST_F(CollectorFixture, AHitTintsTheBodyButNotTheVisor) {
    engine::GameObject& slime = Spawn({});
    slime.GetComponent<battle::MonsterView>()->SetColor({1.0f, 0.0f, 0.0f, 1.0f});
    Collect(0.0);
    const frontend::Look look =
        LookTable::MonsterLook(MonsterType::Weak, MonsterSpeedType::Slow, false, false);
    // A red tint raises red and lowers blue in the body's own colour. The visor, the look's second
    // part, must keep its blue.
    EXPECT_GT(Body().color[0], look.parts[0].color.r);
    EXPECT_LT(Body().color[2], look.parts[0].color.b);
    const frontend::Instance& visor = batches.Opaque(Shape::Cube).at(0);
    EXPECT_FLOAT_EQ(visor.color[2], look.parts[1].color.b);
}

TEST_F(CollectorFixture, SkipsFarObjectsHiddenVolumesAndTheUi) {
    // 100 units away, with a collection radius of 50. The objects below stay at the origin, so
    // distance cannot be what leaves them out.
    Spawn({100.0f, 0.0f, 0.0f});
    engine::GameObject& range = scene.CreateGameObject("Midrange");
    range.SetLayer(battle::BattleLayers::HeroRanges);
    range.AddComponent<engine::SphereCollider>(8.0f);
    engine::GameObject& ui = scene.CreateGameObject("Canvas");
    ui.AddComponent<engine::Canvas>();
    // The canvas above it makes this a UI text; a text outside a canvas becomes a label, as the
    // next test shows.
    engine::GameObject& label = scene.CreateGameObject("Label", &ui.GetTransform());
    label.AddComponent<engine::RectTransform>();
    label.AddComponent<engine::Text>().SetText("UI text");
    Collect(0.0, {}, 50.0f);
    EXPECT_EQ(batches.Total(), 0);
    EXPECT_TRUE(batches.Labels().empty());
}

TEST_F(CollectorFixture, UnknownVolumesStillShowAndWorldTextsBecomeLabels) {
    engine::GameObject& unknown = scene.CreateGameObject("BrandNewSkillView");
    // No rule matches this name, so the volume itself is drawn as a see-through sphere. Radius 2
    // gives the width of 4 expected below.
    unknown.AddComponent<engine::SphereCollider>(2.0f);
    engine::GameObject& number = scene.CreateGameObject("DamageText");
    number.GetTransform().SetPosition({1, 2, 3});
    number.AddComponent<engine::Text>().SetText("42");
    Collect(0.0);
    ASSERT_EQ(batches.Transparent(Shape::Sphere).size(), 1u);
    EXPECT_NEAR(batches.Transparent(Shape::Sphere)[0].rows[0][0], 4.0f, 1e-4f);
    ASSERT_EQ(batches.Labels().size(), 1u);
    EXPECT_EQ(batches.Labels()[0].text, "42");
    EXPECT_FLOAT_EQ(batches.Labels()[0].position.z, 3.0f);
}

}  // namespace
