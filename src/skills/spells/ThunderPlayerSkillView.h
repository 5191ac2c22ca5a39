#pragma once
// One thunder cast: a bolt at each target in turn, 0.3 s apart on game time, then the view goes
// back to its pool. The bolts come from a pool of their own and leave it for 1 s each.
#include <vector>

#include "engine/math/Vector3.h"
#include "engine/promise/Promise.h"
#include "engine/scene/Component.h"
#include "engine/scene/Handle.h"
#include "engine/tween/TweenHandle.h"

namespace battle {
class IMonster;
class MonsterView;
}  // namespace battle
namespace engine {
class Camera;
class Scene;
}  // namespace engine

namespace skills {

class LightningBoltEffect;

class ThunderPlayerSkillView final : public engine::ClonableComponent<ThunderPlayerSkillView> {
  public:
    static constexpr float StrikeInterval = 0.3f;  // game time, after each strike
    static constexpr float BoltSeconds = 1.0f;     // a bolt's time out of its pool

    ThunderPlayerSkillView() { SetReceivesFrameCallbacks(false); }
    // A copy starts idle.
    ThunderPlayerSkillView(const ThunderPlayerSkillView& other)
        : ClonableComponent(other),
          _lightningBolt(other._lightningBolt),
          _horizontalLightningBolt(other._horizontalLightningBolt) {
        SetReceivesFrameCallbacks(false);
    }

    // An inactive template (with its horizontal flash) and its bolt template, under the
    // scene's asset root.
    static ThunderPlayerSkillView& BuildTemplate(engine::Scene& scene, const char* name,
                                                 float boltWidth);

    // Resolves when the last strike's pause is over, or when the cast is cut short (a later
    // launch, the view destroyed). A monster listed twice is struck twice.
    engine::Promise<> LaunchLightning(const std::vector<battle::IMonster*>& targets);

    LightningBoltEffect* GetBoltTemplate() const { return _lightningBolt; }
    LightningBoltEffect* GetHorizontalLightningBolt() const { return _horizontalLightningBolt; }
    bool IsLaunching() const { return _launchTween.IsActive(); }

  protected:
    void OnEnable() override;
    void RemapReferences(const engine::CloneMap& map) override;

  private:
    struct Strike {
        engine::Handle<battle::MonsterView> view;  // pooled views outlive their monster
        engine::Vector3 lastPosition;              // used once the view is gone
    };

    void StrikeAt(std::size_t index);
    void Finish();

    LightningBoltEffect* _lightningBolt = nullptr;  // template; owned by the scene
    LightningBoltEffect* _horizontalLightningBolt = nullptr;
    engine::SequenceHandle _launchTween;
    std::vector<Strike> _strikes;            // reused from cast to cast
    engine::Handle<engine::Camera> _camera;  // the main camera, looked up once
};

}  // namespace skills
