/*
 * Builds the template of a single lightning strike and plays it on a target. The view is added to
 * the bolt's own object, so placing the view places the bolt, and one recycle returns both.
 */
#include "skills/spells/LightningPlayerSkillView.h"

#include "core/ObjectPoolExtensions.h"
#include "engine/render/Camera.h"
#include "engine/scene/CloneMap.h"
#include "engine/scene/GameObject.h"
#include "engine/scene/Scene.h"
#include "engine/scene/Transform.h"
#include "skills/spells/LightningBoltEffect.h"

namespace skills {

LightningPlayerSkillView& LightningPlayerSkillView::BuildTemplate(engine::Scene& scene,
                                                                  const char* name,
                                                                  float boltWidth) {
    LightningBoltEffect& bolt = LightningBoltEffect::BuildTemplate(scene, name, boltWidth);
    auto& view = bolt.GetGameObject().AddComponent<LightningPlayerSkillView>();
    view._lightningBolt = &bolt;
    return view;
}

void LightningPlayerSkillView::LaunchLightning(engine::Transform& target) {
    GetTransform().SetPosition(target.Position());
    if (_lightningBolt) {
        _lightningBolt->SetDestination(&target.GetGameObject());
        _lightningBolt->Trigger();
    }
    // Outside the bolt check, so a view without a bolt is returned as well.
    core::ObjectPoolExtensions::Recycle(this, ReturnSeconds);
}

void LightningPlayerSkillView::OnEnable() {
    if (_lightningBolt) _lightningBolt->SetCamera(engine::Camera::Main(GetScene(), _camera));
}

void LightningPlayerSkillView::RemapReferences(const engine::CloneMap& map) {
    // A copy begins with the template's pointer; remapping makes it drive the bolt on its own
    // object instead.
    _lightningBolt = map.Remap(_lightningBolt);
}

}  // namespace skills
