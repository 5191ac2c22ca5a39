#pragma once
// The fire-ball rings of one skill, spawned under the hero: entry k of `_ballsSet` is the ring
// of k + 1 balls, and only the ring of the current count is shown. Reports every monster that
// enters any ball of the shown ring.
#include <vector>

#include "engine/event/Event.h"
#include "engine/scene/Component.h"

namespace engine {
class Scene;
}

namespace skills {

class FireBallsSetView;

class FireBallsPlayerSkillView final : public engine::ClonableComponent<FireBallsPlayerSkillView> {
  public:
    struct Look {
        float ballRadius = 0.45f;  // world units
        float height = 0.5f;       // above the hero's feet
    };

    FireBallsPlayerSkillView() { SetReceivesFrameCallbacks(false); }
    // A copy starts without listeners.
    FireBallsPlayerSkillView(const FireBallsPlayerSkillView& other)
        : ClonableComponent(other), _ballsSet(other._ballsSet) {
        SetReceivesFrameCallbacks(false);
    }

    engine::Event<int> OnMonsterHit;  // instance id of what entered a ball

    // An inactive template with rings of 1 to `maxBalls` balls, under the scene's asset root.
    static FireBallsPlayerSkillView& BuildTemplate(engine::Scene& scene, const char* name,
                                                   int maxBalls, const Look& look);

    // Hides every ring and shows the one of `count` balls (the largest built one above it).
    void SetBallsCount(int count, float radius, float rotationSpeed);
    void DestroyBalls();
    // The ring shows the values SetBallsCount gives; these stay for the view contract.
    void SetRadius(float /*radius*/) {}
    void SetRotationSpeed(float /*rotationSpeed*/) {}
    void StartRotation() {}
    void StopRotation() {}

    int CurrentSetIndex() const { return _indexCurrentSet; }
    const std::vector<FireBallsSetView*>& Sets() const { return _ballsSet; }

  protected:
    void Awake() override;
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    void BallHit(int id) { OnMonsterHit.Invoke(id); }

    std::vector<FireBallsSetView*> _ballsSet;
    int _indexCurrentSet = -1;
};

}  // namespace skills
