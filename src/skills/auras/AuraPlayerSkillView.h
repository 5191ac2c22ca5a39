#pragma once
// What both aura views share: the ring (`_aura`, the visible and colliding child) that follows
// the hero, the enter and exit events of monsters crossing it, and the return to the pool.
#include "engine/event/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Scene;
class Transform;
}  // namespace engine

namespace skills {

class SkillTriggerRelay;

class AuraPlayerSkillView : public engine::Component {
  public:
    static constexpr float RingRadius = 1.0f;  // local; the ring's scale gives the world radius

    engine::Event<int> OnMonsterEnter;  // monster id
    engine::Event<int> OnMonsterExit;

    // Back to the pool; monsters inside get their exit from the physics.
    void DestroyAura();
    engine::Transform* Ring() const { return _aura; }

  protected:
    AuraPlayerSkillView() { SetReceivesFrameCallbacks(false); }
    // A copy starts without listeners; its references are remapped to its own ring.
    AuraPlayerSkillView(const AuraPlayerSkillView& other);

    // The root under the asset root and its ring child, to which `view` is attached.
    static engine::GameObject& BuildRoot(engine::Scene& scene, const char* name);
    void AttachRing(SkillTriggerRelay& ring);

    void OnEnable() override;
    void OnDisable() override;
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    void Entered(int id) { OnMonsterEnter.Invoke(id); }
    void Exited(int id) { OnMonsterExit.Invoke(id); }

    engine::Transform* _aura = nullptr;
    SkillTriggerRelay* _trigger = nullptr;
};

}  // namespace skills
