#pragma once
// The magic lights, spawned under the hero: one ring whose count, radius and turn speed are
// the template's own. Reports every monster that enters one of its lights.
#include "engine/event/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Scene;
}

namespace skills {

class FireBallsSetView;

class MagicLightsPlayerSkillView final
    : public engine::ClonableComponent<MagicLightsPlayerSkillView> {
  public:
    struct Look {
        int count = 1;
        float radius = 2.0f;          // world units from the hero
        float rotationSpeed = 90.0f;  // degrees per second
        float lightRadius = 0.5f;
        float height = 0.5f;
    };

    MagicLightsPlayerSkillView() { SetReceivesFrameCallbacks(false); }
    // A copy starts without listeners.
    MagicLightsPlayerSkillView(const MagicLightsPlayerSkillView& other)
        : ClonableComponent(other), _lights(other._lights) {
        SetReceivesFrameCallbacks(false);
    }

    engine::Event<int> OnMonsterHit;  // instance id of what entered a light

    // An inactive template under the scene's asset root.
    static MagicLightsPlayerSkillView& BuildTemplate(engine::Scene& scene, const char* name,
                                                     const Look& look);

    void DestroyBalls();
    // The template's look and motion stand; these stay for the view contract.
    void SetBallsCount(int /*count*/, float /*radius*/, float /*rotationSpeed*/) {}
    void StartRotation() {}
    void StopRotation() {}

    FireBallsSetView* Lights() const { return _lights; }

  protected:
    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    void LightHit(int id) { OnMonsterHit.Invoke(id); }

    FireBallsSetView* _lights = nullptr;
};

}  // namespace skills
