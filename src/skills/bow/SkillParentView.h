#pragma once
// The empty scene object under which skill objects such as arrows are placed; published in
// the engine-object registry.
#include "engine/scene/Component.h"

namespace skills {

class SkillParentView final : public engine::ClonableComponent<SkillParentView> {
  public:
    SkillParentView() { SetReceivesFrameCallbacks(false); }
    SkillParentView(const SkillParentView& other) : ClonableComponent(other) {
        SetReceivesFrameCallbacks(false);
    }
};

}  // namespace skills
