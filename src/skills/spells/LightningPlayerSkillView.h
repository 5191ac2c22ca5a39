#pragma once
// One lightning strike of one level's look: placed on the target, its bolt flashes to the
// target's object, and half a second later (real time) it goes back to its pool.
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"

namespace engine {
class Camera;
class Scene;
class Transform;
}  // namespace engine

namespace skills {

class LightningBoltEffect;

class LightningPlayerSkillView final : public engine::ClonableComponent<LightningPlayerSkillView> {
  public:
    static constexpr float ReturnSeconds = 0.5f;  // real time

    LightningPlayerSkillView() { SetReceivesFrameCallbacks(false); }

    // An inactive template with its bolt, under the scene's asset root.
    static LightningPlayerSkillView& BuildTemplate(engine::Scene& scene, const char* name,
                                                   float boltWidth);

    void LaunchLightning(engine::Transform& target);
    LightningBoltEffect* GetLightningBolt() const { return _lightningBolt; }

  protected:
    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    LightningBoltEffect* _lightningBolt = nullptr;
    engine::Handle<engine::Camera> _camera;  // the main camera, looked up once
};

}  // namespace skills
