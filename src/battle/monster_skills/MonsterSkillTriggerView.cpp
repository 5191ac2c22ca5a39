/*
 * Builds the common root of the boss skill volumes and turns trigger contacts into the hero's
 * enter and exit events. A contact counts only when its object id equals the one given to
 * SetPlayerID, so a volume reports nothing until that id is set.
 */
#include "battle/monster_skills/MonsterSkillTriggerView.h"

#include "battle/monster_skills/MonsterSkillLayers.h"
#include "engine/animation/Animator.h"
#include "engine/physics/SphereCollider.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"

namespace skills {

engine::GameObject& MonsterSkillTriggerView::BuildRoot(engine::Scene& scene, const char* name,
                                                       float radius) {
    engine::GameObject& root = scene.CreateGameObject(name, &scene.AssetRoot().GetTransform());
    root.SetLayer(MonsterSkillLayers::BossSkills);
    root.AddComponent<engine::SphereCollider>(radius).SetIsTrigger(true);
    root.AddComponent<engine::Animator>();
    return root;
}

void MonsterSkillTriggerView::OnTriggerEnter(engine::Collider& other) {
    // Id 0 stands for "no hero set" and matches nothing.
    if (_playerId != 0 && other.GetObjectId() == _playerId) OnPlayerEnter.Invoke();
}

void MonsterSkillTriggerView::OnTriggerExit(engine::Collider& other) {
    if (_playerId != 0 && other.GetObjectId() == _playerId) OnPlayerExit.Invoke();
}

}  // namespace skills
