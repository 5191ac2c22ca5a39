#pragma once
// Passes the trigger contacts of a skill view's child volume (a fire ball, a lava pool) up to
// the view on the root, which subscribes in its Awake: contacts reach only the components of
// the object that holds the volume.
#include "engine/event/Event.h"
#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

namespace skills {

class SkillTriggerRelay final : public engine::ClonableComponent<SkillTriggerRelay> {
  public:
    SkillTriggerRelay() { SetReceivesFrameCallbacks(false); }
    // A copy starts without listeners.
    SkillTriggerRelay(const SkillTriggerRelay& other) : ClonableComponent(other) {
        SetReceivesFrameCallbacks(false);
    }

    engine::Event<int> OnEnter;  // instance id of the other collider's object
    engine::Event<int> OnExit;

  protected:
    void OnTriggerEnter(engine::Collider& other) override {
        OnEnter.Invoke(static_cast<int>(other.GetObjectId()));
    }
    void OnTriggerExit(engine::Collider& other) override {
        OnExit.Invoke(static_cast<int>(other.GetObjectId()));
    }
};

}  // namespace skills
