#pragma once
// What both shield views share: a bubble round the hero (the child "Bubble", scaled to the
// configured size) and the return to the pool.
#include "engine/scene/Component.h"

namespace engine {
class Scene;
}

namespace skills {

class ShieldPlayerSkillView : public engine::Component {
  public:
    static constexpr float DefaultRadius = 1.2f;  // world units of the bubble

    virtual void DestroyShield();

  protected:
    ShieldPlayerSkillView() { SetReceivesFrameCallbacks(false); }
    ShieldPlayerSkillView(const ShieldPlayerSkillView& other) : engine::Component(other) {
        SetReceivesFrameCallbacks(false);
    }

    // The root under the asset root, with its bubble.
    static engine::GameObject& BuildRoot(engine::Scene& scene, const char* name, float radius);
};

}  // namespace skills
