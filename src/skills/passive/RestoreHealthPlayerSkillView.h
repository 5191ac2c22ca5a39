#pragma once
// The heal effect shown on the hero for a moment when health is restored; no behaviour of its
// own (its animator plays the effect).
#include "engine/scene/Component.h"

namespace engine {
class Scene;
}

namespace skills {

class RestoreHealthPlayerSkillView final
    : public engine::ClonableComponent<RestoreHealthPlayerSkillView> {
  public:
    RestoreHealthPlayerSkillView() { SetReceivesFrameCallbacks(false); }
    RestoreHealthPlayerSkillView(const RestoreHealthPlayerSkillView& other)
        : ClonableComponent(other) {
        SetReceivesFrameCallbacks(false);
    }

    // An inactive template under the scene's asset root.
    static RestoreHealthPlayerSkillView& BuildTemplate(engine::Scene& scene);
};

}  // namespace skills
