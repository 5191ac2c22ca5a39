/*
 * Fills the scene with walking monster copies to load the renderer. Spawn picks templates from the
 * asset root and instantiates them, keeping handles; Update then places each copy anew from its
 * index and the time, so no motion state is stored between frames.
 */
#include "app/BenchCrowd.h"

#include <cmath>

#include "battle/monsters/MonsterView.h"
#include "engine/animation/Animator.h"
#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"

namespace frontend {

int BenchCrowd::Spawn(engine::Scene& scene, int count) {
    std::vector<const engine::GameObject*> templates;
    for (const engine::Transform* child : scene.AssetRoot().GetTransform().Children()) {
        const engine::GameObject& go = child->GetGameObject();
        // Bosses would hide the crowd; standard kinds only.
        if (go.GetComponent<battle::MonsterView>() && !go.GetComponent<battle::MiniBossView>() &&
            !go.GetName().ends_with("Boss"))
            templates.push_back(&go);
    }
    if (templates.empty()) return 0;
    _views.reserve(_views.size() + static_cast<size_t>(count));
    for (int i = 0; i < count; ++i) {
        // Cycles through the kinds: with three templates the copies run 0, 1, 2, 0 and so on.
        engine::GameObject& copy =
            scene.Instantiate(*templates[static_cast<size_t>(i) % templates.size()]);
        // Switched off before the copy is activated below, so activation doesn't bring its volume
        // into the battle.
        if (auto* collider = copy.GetComponent<engine::Collider>()) collider->SetEnabled(false);
        if (auto* animator = copy.GetComponentInChildren<engine::Animator>(true))
            animator->SetBool(battle::MonsterView::WalkHash, true);
        copy.SetActive(true);
        _views.emplace_back(&copy);
    }
    return count;
}

void BenchCrowd::Update(engine::Vector3 center, double time) {
    const float t = static_cast<float>(time);
    const int n = static_cast<int>(_views.size());
    for (int i = 0; i < n; ++i) {
        // A view destroyed elsewhere is skipped but keeps its index, so the others don't change
        // places.
        engine::GameObject* go = _views[static_cast<size_t>(i)].Get();
        if (!go) continue;
        // A sunflower disc: even density, 2,000 views within about 23 units.
        const float ring = 2.5f + 0.45f * std::sqrt(static_cast<float>(i));
        // The turn rate is 1.8 / ring radians per second, so each view walks at 1.8 units per
        // second whatever its distance.
        const float angle = static_cast<float>(i) * 2.3999632f + t * (0.6f / ring * 3.0f);
        const engine::Vector3 p{center.x + std::cos(angle) * ring, 0.0f,
                                center.z + std::sin(angle) * ring};
        engine::Transform& tr = go->GetTransform();
        tr.SetPosition(p);
        // The tangent of the circle, the direction in which the angle grows, so the views face
        // where they walk.
        tr.SetLookDirection({-std::sin(angle), 0.0f, std::cos(angle)});
    }
}

}  // namespace frontend
