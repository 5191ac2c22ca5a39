/*
 * Keeps one prebuilt ring per ball count and switches between them instead of adding or removing
 * balls. BuildTemplate creates the rings hidden, Awake connects their triggers in each copy, and
 * SetBallsCount picks the visible one. Contacts from any ball are passed on through OnMonsterHit.
 */
#include "skills/spells/FireBallsPlayerSkillView.h"

#include <algorithm>

#include "core/ObjectPoolExtensions.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "skills/spells/FireBallsSetView.h"
#include "skills/spells/SkillTriggerRelay.h"

namespace skills {

FireBallsPlayerSkillView& FireBallsPlayerSkillView::BuildTemplate(engine::Scene& scene,
                                                                  const char* name, int maxBalls,
                                                                  const Look& look) {
    engine::GameObject& root = scene.CreateGameObject(name, &scene.AssetRoot().GetTransform());
    auto& view = root.AddComponent<FireBallsPlayerSkillView>();
    for (int count = 1; count <= maxBalls; ++count) {
        // The radius of 1 is provisional; SetBallsCount sets the real one when it shows the ring.
        FireBallsSetView& set = FireBallsSetView::Build(scene, root.GetTransform(), count,
                                                        look.ballRadius, look.height, 1.0f);
        set.GetGameObject().SetActive(false);
        view._ballsSet.push_back(&set);
    }
    return view;
}

void FireBallsPlayerSkillView::SetBallsCount(int count, float radius, float rotationSpeed) {
    for (FireBallsSetView* set : _ballsSet) set->GetGameObject().SetActive(false);
    if (_ballsSet.empty()) return;
    const int last = static_cast<int>(_ballsSet.size()) - 1;
    // With three rings, a count of 2 gives index 1, 5 gives index 2 and 0 gives index 0.
    _indexCurrentSet = std::clamp(count - 1, 0, last);
    FireBallsSetView& shown = *_ballsSet[static_cast<std::size_t>(_indexCurrentSet)];
    shown.GetGameObject().SetActive(true);
    shown.SetRadius(radius);
    shown.SetSpeed(rotationSpeed);
}

// Does not detach OnMonsterHit listeners, so the owner has to do that before calling.
void FireBallsPlayerSkillView::DestroyBalls() {
    core::ObjectPoolExtensions::Recycle(this);
}

void FireBallsPlayerSkillView::Awake() {
    // Once per pooled copy.
    std::vector<SkillTriggerRelay*> balls;
    // The rings are built inactive, so the search has to include inactive children.
    GetGameObject().GetComponentsInChildren(balls, true);
    for (SkillTriggerRelay* ball : balls)
        ball->OnEnter.Add<&FireBallsPlayerSkillView::BallHit>(this);
}

void FireBallsPlayerSkillView::RemapReferences(const engine::CloneMap& map) {
    // The copied pointers still name the template's rings; without this a copy would switch those
    // instead of its own.
    for (FireBallsSetView*& set : _ballsSet) set = map.Remap(set);
}

}  // namespace skills
