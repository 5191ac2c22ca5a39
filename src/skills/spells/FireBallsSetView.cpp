/*
 * Builds a ring as a three-level hierarchy and spins it by rotating only the top object. Each
 * spoke holds a fixed yaw and each ball an offset along its spoke, so radius and spin can change
 * independently. SetRadius moves the balls, while Update turns the ring by the speed last given to
 * SetSpeed.
 */
#include "skills/spells/FireBallsSetView.h"

#include <string>

#include "battle/monsters/BattleLayers.h"
#include "engine/core/Engine.h"
#include "engine/math/Quaternion.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "skills/spells/SkillTriggerRelay.h"

namespace skills {

FireBallsSetView& FireBallsSetView::Build(engine::Scene& scene, engine::Transform& parent,
                                          int count, float ballRadius, float height, float radius) {
    const std::string name = "FireBallsSet" + std::to_string(count);
    engine::GameObject& ring = scene.CreateGameObject(name, &parent);
    ring.GetTransform().SetLocalPosition({0.0f, height, 0.0f});
    auto& set = ring.AddComponent<FireBallsSetView>();
    set._tr = &ring.GetTransform();
    for (int i = 0; i < count; ++i) {
        engine::GameObject& spoke = scene.CreateGameObject("Spoke", &ring.GetTransform());
        // Three balls get yaws of 0, 120 and 240 degrees. A count of zero never reaches this
        // division.
        const float yaw = 360.0f * static_cast<float>(i) / static_cast<float>(count);
        spoke.GetTransform().SetLocalRotation(engine::Quaternion::Euler(0.0f, yaw, 0.0f));
        engine::GameObject& ball = scene.CreateGameObject("FireBall", &spoke.GetTransform());
        ball.SetLayer(battle::BattleLayers::Projectiles);
        ball.AddComponent<engine::SphereCollider>(ballRadius).SetIsTrigger(true);
        ball.AddComponent<SkillTriggerRelay>();
        set._allBalls.push_back(&ball.GetTransform());
    }
    // Has to follow the loop, as it only moves balls already listed.
    set.SetRadius(radius);
    return set;
}

void FireBallsSetView::SetRadius(float radius) {
    _radius = radius;
    for (engine::Transform* ball : _allBalls) ball->SetLocalPosition({radius, 0.0f, 0.0f});
}

void FireBallsSetView::Update() {
    // The speed starts at zero, so a new ring stays still until SetSpeed is called.
    if (!_tr || _angel == 0.0f) return;
    // Scaling by frame time keeps the turn rate independent of frame rate: 90 degrees per second
    // over 0.02 seconds is 1.8 degrees.
    const float step = _angel * GetScene().GetEngine().GetTime().DeltaTime();
    _tr->SetLocalRotation(_tr->LocalRotation() *
                          engine::Quaternion::AngleAxis(step, engine::Vector3::Up()));
}

void FireBallsSetView::RemapReferences(const engine::CloneMap& map) {
    // A clone must turn its own ring and move its own balls, not those it was copied from.
    _tr = map.Remap(_tr);
    for (engine::Transform*& ball : _allBalls) ball = map.Remap(ball);
}

}  // namespace skills
