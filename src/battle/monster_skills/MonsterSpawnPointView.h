#pragma once
// Ground marks without behaviour: where a summoned monster will rise or a leaping boss will
// land (MonsterSpawnPointView), and a boss's attack target (BossAttackTargetView).
#include "engine/scene/Component.h"

namespace engine {
class Scene;
}

namespace skills {

class MonsterSpawnPointView final : public engine::ClonableComponent<MonsterSpawnPointView> {
  public:
    MonsterSpawnPointView() { SetReceivesFrameCallbacks(false); }
    MonsterSpawnPointView(const MonsterSpawnPointView& other) : ClonableComponent(other) {
        SetReceivesFrameCallbacks(false);
    }

    // An inactive flat mark of `radius` world units, with an animator ("Show" trigger, played
    // when it appears), under the scene's asset root.
    static MonsterSpawnPointView& BuildTemplate(engine::Scene& scene, const char* name,
                                                float radius);

    float Radius = 1.0f;  // for drawing
};

class BossAttackTargetView final : public engine::ClonableComponent<BossAttackTargetView> {
  public:
    BossAttackTargetView() { SetReceivesFrameCallbacks(false); }
    BossAttackTargetView(const BossAttackTargetView& other) : ClonableComponent(other) {
        SetReceivesFrameCallbacks(false);
    }
};

}  // namespace skills
