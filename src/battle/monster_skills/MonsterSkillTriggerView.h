#pragma once
// Base of the boss skill volumes that hurt the hero by standing in them: raises its enter and
// exit events only for the collider of the hero's object.
#include "engine/event/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Collider;
class GameObject;
class Scene;
}  // namespace engine

namespace skills {

class MonsterSkillTriggerView : public engine::Component {
  public:
    engine::Event<> OnPlayerEnter;
    engine::Event<> OnPlayerExit;

    void SetPlayerID(int playerID) { _playerId = playerID; }
    int GetPlayerID() const { return _playerId; }

  protected:
    MonsterSkillTriggerView() { SetReceivesFrameCallbacks(false); }
    // Events are not copied: a copy starts without listeners.
    MonsterSkillTriggerView(const MonsterSkillTriggerView& other)
        : engine::Component(other), _playerId(other._playerId) {
        SetReceivesFrameCallbacks(false);
    }

    // A root on the boss skill layer with a sphere trigger of `radius` and an animator.
    static engine::GameObject& BuildRoot(engine::Scene& scene, const char* name, float radius);

    void OnTriggerEnter(engine::Collider& other) override;
    void OnTriggerExit(engine::Collider& other) override;

    int _playerId = 0;
};

}  // namespace skills
