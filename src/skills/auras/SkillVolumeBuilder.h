#pragma once
// Builds the trigger volume of a skill view: a child object with a sphere that sees monster
// bodies only, and the relay that passes its contacts up to the view.
namespace engine {
class Scene;
class SphereCollider;
class Transform;
}  // namespace engine

namespace skills {

class SkillTriggerRelay;

class SkillVolumeBuilder {
  public:
    static SkillTriggerRelay& Build(engine::Scene& scene, engine::Transform& parent,
                                    const char* name, float radius);
    // The relay's sphere.
    static engine::SphereCollider& Volume(const SkillTriggerRelay& relay);
};

}  // namespace skills
