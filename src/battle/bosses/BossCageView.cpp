/*
 * Builds the boss arena once as a template and brings up pooled copies of it around the hero.
 * BuildTemplate places walls and marker points as children and keeps pointers to the markers;
 * Spawn takes a copy and starts its rise. Clone and RemapReferences work as a pair so that each
 * copy points at its own markers.
 */
#include "battle/bosses/BossCageView.h"

#include <cmath>
#include <numbers>
#include <string>

#include "core/ObjectPoolExtensions.h"
#include "engine/animation/Animator.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace battle {

namespace {

// Index 0 lies straight ahead on +Z and the rest follow towards +X: with radius 5 and count 6,
// index 1 is at 60 degrees, about (4.33, 0, 2.5). `count` must not be zero; the loops that call
// this do not run for an empty ring.
engine::Vector3 OnRing(float radius, int index, int count) {
    const float angle =
        2.0f * std::numbers::pi_v<float> * static_cast<float>(index) / static_cast<float>(count);
    return {radius * std::sin(angle), 0.0f, radius * std::cos(angle)};
}

}  // namespace

BossCageView& BossCageView::BuildTemplate(engine::Scene& scene, const std::string& name,
                                          const Look& look) {
    engine::GameObject& root = scene.CreateGameObject(name, &scene.AssetRoot().GetTransform());
    engine::Transform& rootTransform = root.GetTransform();
    root.AddComponent<engine::Animator>().AddParameter("Rise",
                                                       engine::AnimatorParameterType::Trigger);
    auto& cage = root.AddComponent<BossCageView>();
    cage.Radius = look.Radius;
    for (int i = 0; i < look.WallCount; ++i) {
        engine::GameObject& wall = scene.CreateGameObject("Wall", &rootTransform);
        const engine::Vector3 at = OnRing(look.Radius, i, look.WallCount);
        wall.GetTransform().SetLocalPosition(at);
        // The negated offset points from the wall to the centre, so the walls face inwards.
        wall.GetTransform().SetLookDirection(-at);
    }
    engine::GameObject& spawn = scene.CreateGameObject("BossSpawnPoint", &rootTransform);
    spawn.GetTransform().SetLocalPosition({0.0f, 0.0f, look.BossSpawnDistance});
    cage.BossSpawnPoint = &spawn.GetTransform();
    for (int i = 0; i < look.AuxPointCount; ++i) {
        engine::GameObject& aux = scene.CreateGameObject("AuxPoint", &rootTransform);
        aux.GetTransform().SetLocalPosition(OnRing(look.AuxPointRadius, i, look.AuxPointCount));
        cage.AuxPoints.push_back(&aux.GetTransform());
    }
    return cage;
}

BossCageView* BossCageView::Spawn(BossCageView& prefab, engine::Transform* parent,
                                  engine::Vector3 playerPosition) {
    // For a hero at z = 10 the centre lands at 14.5, and with the default Look the boss point is
    // at 17.5.
    BossCageView* cage = core::ObjectPoolExtensions::CreatePoolAndSpawn(
        prefab, parent, playerPosition + CageOffset, engine::Quaternion::Identity(), 0);
    if (!cage) return nullptr;
    if (auto* animator = cage->GetComponent<engine::Animator>()) animator->SetTrigger("Rise");
    return cage;
}

std::unique_ptr<engine::Component> BossCageView::Clone() const {
    return std::make_unique<BossCageView>(*this);
}

// The copied pointers still refer to the template's children; left so, the boss would appear at
// the template's marker instead of the one in the raised cage.
void BossCageView::RemapReferences(const engine::CloneMap& map) {
    BossSpawnPoint = map.Remap(BossSpawnPoint);
    for (auto*& point : AuxPoints) point = map.Remap(point);
}

}  // namespace battle
